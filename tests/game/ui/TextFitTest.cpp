// Every text the player reads from the string tables fits its box, in both languages, with and
// without the player's larger text, at the smallest screens the game supports: the real game scene with the shipped content, every window
// and panel built, measured with the shipped font as the window front end draws it (the raster
// size in whole pixels, the shrinking of engine/ui/TextFit, the line breaking of the view).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "balance/Strings.h"
#include "buildings/UpgradeButton.h"
#include "buildings/UpgradeButtonDisabler.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerSettings.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextFit.h"
#include "engine/view/TextFitCheck.h"
#include "engine/view/View.h"
#include "flow/GameManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/GameScene.h"
#include "ui/IslandArrival.h"
#include "ui/LocalizedText.h"
#include "ui/RewardMoneyWindow.h"
#include "ui/SaveFailedNotice.h"
#include "ui/UIManager.h"
#include "ui/guide/Guide.h"

namespace {

eng::view::FontReader& Font() {
    static eng::view::FontReader font;
    return font;
}

std::string PathOf(const eng::Object& o) {
    std::string path = o.name;
    for (eng::Transform* p = o.transform.parent(); p; p = p->parent()) path = p->object().name + "/" + path;
    return path;
}

// Empty when `text` (the table text of `key`) fits `t`'s box, else what is wrong, naming the key,
// the language and the element.
std::string FitFault(const eng::Text& t, const std::string& key, const std::string& text) {
    std::string why = eng::view::TextFitFault(Font(), t, text);
    if (why.empty()) return {};
    return key + " [" + Strings::Code(Strings::language()) + "] " + why + " in " + PathOf(t.object());
}

struct ScreenSize {
    int width, height;
};
// The upright phone, the desktop window and the smallest window the game lays out for.
const ScreenSize kSizes[] = {{720, 1280}, {1280, 720}, {640, 360}};

class TextFitScene : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(Font().loaded()) << "the shipped font " << Font().path()
                                     << " is missing (scripts/setup installs it)";
        ASSERT_TRUE(island_testing::StartGameScene());
    }
    void TearDown() override {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
        TestWorld::TearDown();
    }
    // Everything that shows table texts, built and shown at once: both gold windows, the bonus
    // island's banner and the notice of a failed save (the HUD, the settings, the stations, the
    // pickups and the wild hives are part of the scene).
    void OpenEverything() {
        GameManager::Instance().GiveOutIncome(10800);
        CreateRewardMoneyWindow().Show(1234);
        Record().isBonusLevel = true;
        Frames(int(IslandArrival::kDelay * 60) + 10);
        auto* notice = eng::World::Get().FindObjectOfType<SaveFailedNotice>();
        ASSERT_NE(notice, nullptr);
        notice->Show("No space left on device");
    }
    void Use(ScreenSize s, Language l, bool largeText = false) {
        eng::Screen::width = s.width;
        eng::Screen::height = s.height;
        Strings::SetLanguage(l);
        kLargeTextSetting.Store(largeText);
        ApplyLargeText();
        Frames(2);
    }
    // Every screen size, language and text size the player can have, with a name for each.
    template <class Fn>
    void ForEveryScreen(Fn fn) {
        for (ScreenSize s : kSizes)
            for (Language l : {Language::English, Language::Chinese})
                for (bool large : {false, true}) {
                    Use(s, l, large);
                    fn(std::to_string(s.width) + "x" + std::to_string(s.height) + (large ? " larger text" : ""));
                }
    }
};

TEST_F(TextFitScene, EveryTableTextFitsItsBoxInBothLanguagesOnTheSmallestScreens) {
    OpenEverything();
    std::vector<LocalizedText*> texts = eng::World::Get().FindObjectsOfType<LocalizedText>(true);
    std::vector<std::string> keys;
    for (LocalizedText* l : texts) keys.push_back(l->key);
    for (const char* key : {"hud.full", "window.double", "island.bonusBanner", "save.failed",
                            "wildHive.merge", "booster.adForOne", "settings.title", "station.hive.hire"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end())
            << key << " is not on screen to measure";
    ForEveryScreen([&](const std::string& screen) {
        for (LocalizedText* lt : texts) {
            auto* t = lt->GetComponent<eng::Text>();
            ASSERT_NE(t, nullptr) << lt->key;
            EXPECT_EQ(t->text, Strings::Format(lt->key, lt->values)) << lt->key << " not rewritten";
            std::string fault = FitFault(*t, lt->key, t->text);
            EXPECT_TRUE(fault.empty()) << screen << ": " << fault;
        }
    });
}

// A lock shows one of several reasons in the same box, so each of them must fit it; and a reason
// on screen changes language with the rest.
TEST_F(TextFitScene, EveryLockReasonFitsEveryPurchaseButtonAndFollowsTheLanguage) {
    std::vector<UpgradeButton*> buttons = eng::World::Get().FindObjectsOfType<UpgradeButton>(true);
    ASSERT_FALSE(buttons.empty());
    ForEveryScreen([&](const std::string& screen) {
        for (UpgradeButton* b : buttons) {
            eng::Text* reason = b->GetComponent<UpgradeButtonDisabler>()->lockReason.get();
            ASSERT_NE(reason, nullptr) << PathOf(b->object());
            for (const char* key : {"lock.hireBeeFirst", "lock.locked", "lock.topLevel"}) {
                std::string fault = FitFault(*reason, key, Strings::Get(key));
                EXPECT_TRUE(fault.empty()) << screen << ": " << fault;
            }
        }
    });
    // A new player has no bee: the bee power button is locked until the first hire.
    Use(kSizes[0], Language::English);
    eng::Text* shown = nullptr;
    for (UpgradeButton* b : buttons)
        if (b->object().name == "UpgradeBeeButton")
            shown = b->GetComponent<UpgradeButtonDisabler>()->lockReason.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, Strings::Get("lock.hireBeeFirst", Language::English));
    Use(kSizes[0], Language::Chinese);
    EXPECT_EQ(shown->text, Strings::Get("lock.hireBeeFirst", Language::Chinese));
}

// The guide's card shows one hint at a time in the same box, so each of them must fit it.
TEST_F(TextFitScene, EveryHintFitsTheGuidesCard) {
    Guide* guide = eng::World::Get().FindObjectOfType<Guide>();
    ASSERT_TRUE(guide && guide->cardText);
    ForEveryScreen([&](const std::string& screen) {
        for (const GuideStepInfo& s : kGuideSteps) {
            std::string fault = FitFault(*guide->cardText, GuideKey(s.step), Strings::Get(GuideKey(s.step)));
            EXPECT_TRUE(fault.empty()) << screen << ": " << fault;
        }
    });
}

}  // namespace
