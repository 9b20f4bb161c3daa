// The screen check on the real game scene with the shipped content, at a phone's size: a layout
// broken on purpose is caught and named by the element and the rule it breaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "engine/view/TextFitCheck.h"
#include "flow/GameManager.h"
#include "frame/ScreenCheck.h"
#include "player/Player.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"

namespace {

// The static local is built on the first call and then shared, so SetUp's loaded check and the
// later text measurements use the same reader.
eng::view::FontReader& Font() {
    static eng::view::FontReader font;
    return font;
}

class ScreenCheckScene : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(Font().loaded()) << Font().path() << " is missing (scripts/setup installs it)";
        // The phone size is set before the scene starts, so the scene is laid out for 720 by 1280
        // from its first frame.
        eng::Screen::width = 720;
        eng::Screen::height = 1280;
        ASSERT_TRUE(island_testing::StartGameScene());
        Frames(30);
    }
    void TearDown() override {
        // The screen size is static and outlives the world, so it is put back for the tests that
        // follow.
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
        TestWorld::TearDown();
    }
    // Every fault the check finds now.
    static std::vector<std::string> Faults() {
        std::vector<std::string> all;
        CheckScreen([](const eng::Text& t) { return eng::view::TextFitFault(Font(), t, t.text); },
                    [&all](const eng::CheckResult& r) {
                        all.push_back(r.message);
                        return true;
                    });
        return all;
    }
    // The fault naming `path` for `rule`, or empty.
    static std::string FaultOf(const std::string& path, const std::string& rule) {
        // Runs the whole check again on each call, so the answer reflects the scene as the test
        // has just changed it. The colon after the path keeps a fault of a child, such as
        // GoldBox/Text, from matching GoldBox itself.
        for (const std::string& f : Faults())
            if (f.find(path + ": " + rule + ":") != std::string::npos) return f;
        return {};
    }
    static eng::vec2 KeeperOnScreen() {
        Player* keeper = GameManager::Keeper();
        // Aims one unit above the keeper's own position.
        return eng::vec2(eng::Camera::main()->WorldToScreenPoint(keeper->transform().position() + eng::vec3(0, 1, 0)));
    }
    // Moves a screen element so that its centre lands on a screen point.
    static void MoveTo(eng::RectTransform& r, eng::vec2 screen) {
        eng::vec2 delta = screen - r.screenRect().center();
        float s = r.canvas()->scaleFactor();
        // The two y axes run opposite ways, hence the minus, and dividing by the canvas scale
        // turns pixels into canvas units. A delta of (100, 50) at scale 2 adds (50, -25).
        r.anchoredPosition += eng::vec2(delta.x, -delta.y) / s;
    }
};

TEST_F(ScreenCheckScene, APanelMovedOverTheKeeperIsNamed) {
    eng::Object* gold = eng::World::Get().Find("GoldBox");
    ASSERT_NE(gold, nullptr);
    const std::string path = eng::ObjectPath(*gold);
    // The fault must be absent before the move, or finding it afterwards would prove nothing.
    EXPECT_EQ(FaultOf(path, "keeper"), "");
    MoveTo(*gold->GetComponent<eng::RectTransform>(), KeeperOnScreen());
    EXPECT_NE(FaultOf(path, "keeper"), "") << "the gold plate over the keeper";
}

TEST_F(ScreenCheckScene, ANumberTooLongForItsBoxIsNamed) {
    eng::Object* gold = eng::World::Get().Find("GoldBox");
    ASSERT_NE(gold, nullptr);
    eng::Text* value = nullptr;
    // Empty texts are skipped, and where several hold words the last one is kept.
    for (eng::Text* t : gold->GetComponentsInChildren<eng::Text>())
        if (!t->text.empty()) value = t;
    ASSERT_NE(value, nullptr);
    const std::string path = eng::ObjectPath(value->object());
    EXPECT_EQ(FaultOf(path, "text"), "");
    // FaultOf measures the text as it stands, so no frame has to run after this change.
    value->text = "123456789012345678901234567890.00";
    std::string fault = FaultOf(path, "text");
    EXPECT_NE(fault.find("runs"), std::string::npos) << fault;
}

TEST_F(ScreenCheckScene, AButtonUnderAnotherElementIsNamed) {
    eng::Object* canvas = eng::World::Get().Find("SettingsButtonCanvas");
    ASSERT_NE(canvas, nullptr);
    eng::Button* settings = canvas->GetComponentInChildren<eng::Button>();
    ASSERT_NE(settings, nullptr);
    const std::string path = eng::ObjectPath(settings->object());
    EXPECT_EQ(FaultOf(path, "reach"), "");
    // A see-through sheet that still takes presses, on a canvas drawn over the settings.
    eng::Canvas& top = eng::ui::CreateCanvas("Sheet");
    top.sortingOrder = 99;
    eng::Image& sheet = eng::ui::CreateImage("Glass", top.transform(), {4000, 4000}, {0, 0}, eng::vec4(1, 1, 1, 0.01f));
    // The test turns on the sheet taking presses, so this is set outright. The fault then names
    // both the blocked button and the element that a press reaches instead.
    sheet.raycastTarget = true;
    std::string fault = FaultOf(path, "reach");
    EXPECT_NE(fault.find("reaches Sheet/Glass"), std::string::npos) << fault;
}

}  // namespace
