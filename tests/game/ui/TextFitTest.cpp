// Every text the player reads from the string tables fits its box, in both languages, with and
// without the player's larger text, at the smallest screens the game supports: the real game scene with the shipped content, every window
// and panel built, measured with the shipped font as the window front end draws it (the raster
// size in whole pixels, the shrinking of engine/ui/TextFit, the line breaking of the view).
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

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
#include "engine/view/TextLayout.h"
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

// The shipped font's metrics, read as the view's font reads them (engine/view/Font.cpp).
class FontMetrics {
  public:
    explicit FontMetrics(const std::string& path) {
        if (FT_Init_FreeType(&lib_) == 0 && FT_New_Face(lib_, path.c_str(), 0, &face_) != 0) face_ = nullptr;
    }
    ~FontMetrics() {
        if (face_) FT_Done_Face(face_);
        if (lib_) FT_Done_FreeType(lib_);
    }
    bool loaded() const { return face_ != nullptr; }
    struct Letter {
        float advance, top, bottom;  // pixels; top and bottom of its ink above the baseline
    };
    Letter Get(uint32_t cp, int px) {
        Size(px);
        if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) != 0) return {0, 0, 0};
        FT_GlyphSlot g = face_->glyph;
        return {float(g->advance.x) / 64, float(g->bitmap_top), float(g->bitmap_top) - float(g->bitmap.rows)};
    }
    float Kerning(uint32_t left, uint32_t right, int px) {
        if (!FT_HAS_KERNING(face_)) return 0;
        Size(px);
        FT_Vector k;
        FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right),
                       FT_KERNING_DEFAULT, &k);
        return float(k.x) / 64;
    }
    float LineHeight(int px) { return Size(px).height / 64.0f; }
    float Ascender(int px) { return Size(px).ascender / 64.0f; }

  private:
    const FT_Size_Metrics& Size(int px) {
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(px));
        return face_->size->metrics;
    }
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

FontMetrics& Font() {
    static FontMetrics font(eng::view::ViewOptions().fontPath);
    return font;
}

// Pixels per canvas unit where the text is seen, as the view works it out.
float PixelsPerUnit(const eng::Text& t) {
    eng::Canvas* canvas = t.canvas();
    if (!canvas) return 1;
    if (canvas->renderMode != eng::RenderMode::WorldSpace) return canvas->scaleFactor();
    eng::mat4 cw = canvas->canvasToWorldMatrix();
    eng::Camera* cam = canvas->eventCamera();
    if (!cam) cam = eng::Camera::main();
    if (!cam) return canvas->scaleFactor();
    float dist = std::max(glm::length(eng::vec3(cw[3]) - cam->transform().position()), 0.5f);
    return glm::length(eng::vec3(cw[0])) * float(eng::Screen::height) /
           (2.0f * std::tan(glm::radians(cam->fieldOfView) / 2) * dist);
}

// How a text comes out in its box: the size it is drawn at, the width of its widest line and how
// far its ink reaches above the box's top and below its bottom (canvas units).
struct Measured {
    float size, width, overTop, underBottom;
};

// Sizes the text as the view does (eng::view::SizeText, with this font's metrics) and lays it out
// as the view draws it (engine/view/UiRenderer.cpp, TextQuads).
Measured Measure(const eng::Text& t, const std::string& text, eng::vec2 box) {
    FontMetrics& font = Font();
    const float ppu = PixelsPerUnit(t);
    const std::vector<uint32_t> cps = eng::view::DecodeUtf8(text);
    auto advanceAt = [&](int px) { return [&font, px](uint32_t cp) { return font.Get(cp, px).advance; }; };
    eng::view::FontMetricsAt metrics{[&](uint32_t cp, int px) { return font.Get(cp, px).advance; },
                                     [&](int px) { return font.LineHeight(px); }};
    auto [size, px] = eng::view::SizeText(t, cps, box, ppu, metrics);
    const float unit = size / float(px);
    const auto drawn = eng::view::BreakLines(cps, box.x / unit, t.wrap, advanceAt(px));
    Measured m{size, 0, 0, 0};
    float lineH = font.LineHeight(px) * t.lineSpacing;
    float total = lineH * float(drawn.size() - 1) + font.LineHeight(px);
    int row = int(t.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    float blockTop = row == 0 ? box.y : row == 1 ? box.y / 2 + total * unit / 2 : total * unit;
    float top = -1e9f, bottom = 1e9f;
    for (size_t li = 0; li < drawn.size(); ++li) {
        const auto& l = drawn[li];
        float w = l.width;  // with the kerning the view adds between the letters of a line
        for (size_t i = l.begin + 1; i < l.end; ++i) w += font.Kerning(cps[i - 1], cps[i], px);
        m.width = std::max(m.width, w * unit);
        float baseline = blockTop - (font.Ascender(px) + lineH * float(li)) * unit;
        for (size_t i = l.begin; i < l.end; ++i) {
            FontMetrics::Letter g = font.Get(cps[i], px);
            if (g.top == g.bottom) continue;  // a space
            top = std::max(top, baseline + g.top * unit);
            bottom = std::min(bottom, baseline + g.bottom * unit);
        }
    }
    if (top > bottom) {
        m.overTop = top - box.y;
        m.underBottom = -bottom;
    }
    return m;
}

std::string PathOf(const eng::Object& o) {
    std::string path = o.name;
    for (eng::Transform* p = o.transform.parent(); p; p = p->parent()) path = p->object().name + "/" + path;
    return path;
}

// Empty when `text` (the table text of `key`) fits `t`'s box, else what is wrong, naming the key,
// the language and the box.
std::string FitFault(const eng::Text& t, const std::string& key, const std::string& text) {
    eng::vec2 box = t.rectTransform()->rect().size();
    Measured m = Measure(t, text, box);
    const float slack = 0.5f;
    std::ostringstream why;
    if (m.width > box.x + slack)
        why << "runs " << m.width << " wide"
            << (t.minFontSize > 0 ? " even at its smallest size " : " at size ") << m.size;
    else if (m.overTop > slack || m.underBottom > slack)
        why << "reaches " << std::max(m.overTop, m.underBottom)
            << (m.overTop > m.underBottom ? " over its top" : " under its bottom") << " at size " << m.size;
    else
        return {};
    std::ostringstream fault;
    fault << key << " [" << Strings::Code(Strings::language()) << "] \"" << text << "\" " << why.str()
          << " in " << PathOf(t.object()) << " (box " << box.x << "x" << box.y << ")";
    return fault.str();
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
        ASSERT_TRUE(Font().loaded()) << "the shipped font " << eng::view::ViewOptions().fontPath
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
