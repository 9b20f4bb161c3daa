// Layout rules of the interface: what fits where, at every screen size the game supports.
#include <gtest/gtest.h>

#include <string>

#include "buildings/BuildingBeeHive.h"
#include "buildings/PlayerBase.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInside.h"
#include "engine/ui/NativeAdSlot.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/TextFit.h"
#include "flow/GameManager.h"
#include "player/Player.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"
#include "ui/StationPanel.h"
#include "ui/CameraFraming.h"
#include "ui/OfflineIncomeWindow.h"
#include "ui/UIManager.h"

namespace {

using eng::Rect;

// A window size in pixels, as written to eng::Screen by LayoutScene::Use.
struct ScreenSize {
    int width, height;
};
// Portrait and landscape phones, desktops up to 2560x1440 and the smallest window.
const ScreenSize kSizes[] = {{720, 1280}, {1080, 2400}, {1280, 720}, {1920, 1080}, {2560, 1440}, {640, 360}};

// Gives a label such as "720x1280", so a failure inside a loop over kSizes tells which screen it
// happened on.
std::string Name(ScreenSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Screen rectangles (y down) with half a pixel of slack for rounding.
bool Inside(const Rect& inner, const Rect& outer) {
    // The slack applies to each edge on its own: an inner x of -0.4 passes against an outer x of
    // 0, while -0.6 fails.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}
// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x 10
// and one starting at x 10 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// std::to_string writes six decimals, so comparing two descriptions, as the FitRect test does,
// ignores differences smaller than that and prints both rectangles on failure.
std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Scaling comes first and keeps the centre, then the result is moved. The 400x1000 panel at (300,
// 0) has its centre at (500, 500); halved it would lie at (400, 250), and moving it into the room
// brings y to 0. The wide panel becomes 1000x100 at (1300, 150) and then slides left to x 0.
TEST(FitRectTest, PanelsAreScaledDownAndMovedIntoTheRoom) {
    const Rect room{0, 0, 1000, 500};
    struct Case {
        const char* why;
        Rect want;
        float scale;
        Rect got;
    };
    const Case cases[] = {
        {"fits: unchanged", {100, 100, 400, 200}, 1, {100, 100, 400, 200}},
        {"off the left edge: moved in", {-50, 100, 400, 200}, 1, {0, 100, 400, 200}},
        {"above the top: moved down", {300, 400, 400, 200}, 1, {300, 300, 400, 200}},
        {"too tall: halved about its centre", {300, 0, 400, 1000}, 0.5f, {400, 0, 200, 500}},
        {"too wide and off the right: scaled, then moved", {800, 100, 2000, 200}, 0.5f, {0, 150, 1000, 100}},
        {"smaller than the room is never grown", {0, 0, 10, 10}, 1, {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        eng::FittedRect f = eng::FitRect(c.want, room);
        EXPECT_FLOAT_EQ(f.scale, c.scale) << c.why;
        EXPECT_EQ(Describe(f.rect), Describe(c.got)) << c.why;
    }
}

// The fitted size is the font size times box over width: 40 * 200 / 400 = 20. A minimum of 30
// stops it there, even though the text then still sticks out, and a minimum of 0 switches
// shrinking off altogether.
TEST(TextFitTest, GrowingLabelsShrinkToTheirBoxButNotBelowTheirMinimum) {
    struct Case {
        const char* why;
        float minFontSize, widthAtFontSize, box, want;
    };
    const Case cases[] = {
        {"fits: its own size", 20, 150, 200, 40},
        {"twice too wide: half the size", 10, 400, 200, 20},
        {"would go below the minimum: the minimum", 30, 400, 200, 30},
        {"no minimum set: never shrinks", 0, 400, 200, 40},
    };
    for (const Case& c : cases) {
        eng::Text t;
        t.fontSize = 40;
        t.minFontSize = c.minFontSize;
        EXPECT_FLOAT_EQ(eng::FittedFontSize(t, c.widthAtFontSize, c.box), c.want) << c.why;
    }
}

// A text of `chars` glyphs, each as wide as 0.5 of the size, one line 1.2 sizes high; with
// wrapping it breaks anywhere (as CJK text does) into as many lines as the box's width needs.
eng::MeasureText Monospaced(float chars, bool wrap, float boxWidth) {
    // Captures by value because the returned function outlives this call. For example, 30 chars at
    // size 20 are 300 wide; in a box 200 wide they wrap into ceil(1.5) = 2 lines and measure 200 x
    // 48.
    return [=](float size) {
        // The line count is held at one or more, so a text without glyphs still has the height of
        // a line.
        float width = chars * 0.5f * size;
        float lines = wrap ? std::max(1.0f, std::ceil(width / boxWidth)) : 1.0f;
        return eng::TextExtent{wrap ? std::min(width, boxWidth) : width, lines * 1.2f * size};
    };
}

TEST(TextFitTest, TheTextScaleGrowsTextsAsFarAsTheirBoxHasRoomAndNeverOutOfIt) {
    struct Case {
        const char* why;
        float chars;
        bool wrap;
        eng::vec2 box;
        float minFontSize, want;
    };
    // Designed at 20; the scale is 1.25. A grown text keeps 8 % of its box free (of the height
    // only when it wraps).
    const Case cases[] = {
        {"room: the whole scale", 4, false, {200, 40}, 0, 25},
        {"a wide label grows nearly to its box's width", 16, false, {180, 40}, 0, 20.7f},
        {"a low box limits it by the line's height", 4, false, {200, 26.4f}, 0, 20.24f},
        {"too wide already: as designed, no worse", 30, false, {200, 40}, 0, 20},
        {"shrunk to fit: stays at the fitted size", 40, false, {200, 40}, 5, 10},
        {"wrapped, its two lines fill the box's height: as designed", 30, true, {200, 48}, 0, 20},
        {"wrapped: grows until it would need a third line", 38, true, {200, 60}, 0, 21.05f},
    };
    // The text scale is global, so it has to be back at 1 before the test ends or later tests
    // would draw larger texts.
    eng::SetTextScale(1.25f);
    // The wanted sizes follow from the 8 % margin. 16 chars are 8 sizes wide, so 180 * 0.92 / 8 =
    // 20.7; the low box gives 26.4 * 0.92 / 1.2 = 20.24. The wrapped 38 chars are 19 sizes long
    // and fill two lines of 200 at 400 / 19 = 21.05. The label shrunk to fit takes 20 * 200 / 400
    // = 10, and the scale does not enlarge it again.
    for (const Case& c : cases) {
        eng::Text t;
        t.fontSize = 20;
        t.wrap = c.wrap;
        t.minFontSize = c.minFontSize;
        eng::MeasureText measure = Monospaced(c.chars, c.wrap, c.box.x);
        // The third argument is the text's width at its designed size; the measure function
        // answers for the other sizes tried while growing.
        float size = eng::DrawnFontSize(t, c.box, c.chars * 0.5f * t.fontSize, measure);
        EXPECT_NEAR(size, c.want, 0.2f) << c.why;
        eng::TextExtent e = measure(size);
        // Only a grown text is held to its box. One that was too wide at its designed size may
        // keep sticking out, as long as the scale makes it no worse.
        if (size > t.fontSize) {
            EXPECT_LE(e.width, c.box.x) << c.why;
            EXPECT_LE(e.height, c.box.y) << c.why;
        }
    }
    eng::SetTextScale(1);
    eng::Text t;
    t.fontSize = 20;
    EXPECT_EQ(eng::DrawnFontSize(t, {200, 40}, 40, Monospaced(4, false, 200)), 20) << "no scale: as designed";
    // A scale beyond the limit is cut down to kMaxTextScale, not refused.
    eng::SetTextScale(9);
    EXPECT_EQ(eng::TextScale(), eng::kMaxTextScale);
    eng::SetTextScale(1);
}

TEST(CameraFramingTest, NarrowScreensWidenTheViewAndPullBackInsteadOfShowingAStrip) {
    CameraFraming framing;
    for (ScreenSize s : kSizes) {
        // The strip's height is 14 % of the shorter side: 100.8 pixels at 720x1280, which leaves
        // an area 1179.2 high for the view.
        float w = float(s.width), h = float(s.height), banner = 0.14f * std::min(w, h);
        CameraFraming::Frame f = framing.For(w, h, banner);
        float areaHeight = h - banner;
        // What the area above the strip takes in across, counting the pulled-back distance.
        float tanVertical = std::tan(glm::radians(f.fieldOfView) / 2) * areaHeight / h * f.distanceScale;
        // The tangent across is the vertical one times the area's width over its height. Angles do
        // not scale that way, so the sum is done in tangents and turned back into degrees at the
        // end.
        float across = glm::degrees(2 * std::atan(tanVertical * w / areaHeight));
        EXPECT_GE(across, framing.minHorizontalFieldOfView - 0.01f) << Name(s);
        EXPECT_GE(glm::degrees(2 * std::atan(tanVertical)), framing.fieldOfView - 0.01f) << Name(s);
        // The maximum applies to the area above the strip, while f.fieldOfView spans the whole
        // screen. The bound is therefore widened by h / areaHeight, again on the tangent; at
        // 720x1280 that factor is about 1.09.
        EXPECT_LE(f.fieldOfView, 2 * glm::degrees(std::atan(std::tan(glm::radians(framing.maxFieldOfView) / 2) *
                                                            h / areaHeight)) +
                                     0.01f)
            << Name(s);
        // The keeper, at the projection centre, stands in the middle of the area above the strip
        // on a wide screen and lower down (with land behind him) on an upright one.
        float keeperFromTop = (1 - (f.lensShift.y - banner / h) * h / areaHeight) / 2;
        // The -1 means no expectation: between the proportions 0.75 and 1 the keeper's height is
        // left unchecked. None of kSizes falls there; the upright ones come to about 0.61 and
        // 0.48, the others to about 2.07.
        float expected = w / areaHeight >= 1 ? 0.5f : w / areaHeight <= 0.75f ? framing.uprightKeeperHeight : -1;
        if (expected > 0) EXPECT_NEAR(keeperFromTop, expected, 1e-4) << Name(s);
    }
}

// The real game scene, photographed at each size: windows, station panels and the keeper stay on
// the screen and out of the banner strip, and the offer's buttons stay clear of the native slot.
class LayoutScene : public testing_support::TestWorld {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests may take the started
    // scene for granted. TearDown still runs.
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(island_testing::StartGameScene());
    }
    // The screen size is static and outlives the scene, so it goes back to 1280x720 here, whatever
    // size a test stopped at.
    void TearDown() override {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
        TestWorld::TearDown();
    }
    // The frames after the change let the layout and the camera follow the new size; rectangles
    // read before them could still belong to the old one.
    void Use(ScreenSize s) {
        eng::Screen::width = s.width;
        eng::Screen::height = s.height;
        Frames(2);
    }
    // A missing object or one without a RectTransform gives an empty rectangle at (-1, -1). That
    // lies more than the half pixel of slack outside a safe area starting at 0 or beyond, so
    // Inside reports it as a failure instead of letting a renamed part pass.
    static Rect ScreenRectOf(const char* name) {
        eng::Object* o = eng::World::Get().Find(name);
        auto* rt = o ? o->GetComponent<eng::RectTransform>() : nullptr;
        return rt ? rt->screenRect() : Rect{-1, -1, 0, 0};
    }
};

TEST_F(LayoutScene, TheOfflineOfferFitsAboveItsNativeSlotAtEverySize) {
    // The offer is opened once and stays up through the loop, so each size tests how an open
    // window adapts, not how it opens.
    GameManager::Instance().GiveOutIncome(3600);
    for (ScreenSize s : kSizes) {
        Use(s);
        Rect safe = eng::SafeArea::ScreenPixels(), slot;
        ASSERT_TRUE(eng::NativeAdSlot::Current(slot)) << Name(s);
        EXPECT_TRUE(Inside(slot, safe)) << Name(s) << " slot " << Describe(slot);
        OfflineIncomeWindow* window = UIManager::Instance().GetWindow<OfflineIncomeWindow>();
        ASSERT_NE(window, nullptr);
        // The panel is reached as the parent of the OK button, so putting another object between
        // the two would make this check measure that object instead.
        eng::Object* panel = &window->okButton->transform().parent()->object();
        for (eng::Object* part : {panel, &window->okButton->object(), &window->DoubleButton->object()}) {
            Rect r = part->GetComponent<eng::RectTransform>()->screenRect();
            EXPECT_TRUE(Inside(r, safe)) << Name(s) << " " << part->name << " " << Describe(r);
            EXPECT_FALSE(Overlap(r, slot)) << Name(s) << " " << part->name << " " << Describe(r);
        }
    }
    // Closing through the button takes the player's own path; the frame after it lets the slot's
    // removal take effect before it is asked for again.
    UIManager::Instance().GetWindow<OfflineIncomeWindow>()->okButton->Click();
    Frames(1);
    Rect none;
    EXPECT_FALSE(eng::NativeAdSlot::Current(none)) << "the slot goes with the window";
}

TEST_F(LayoutScene, AStationPanelOpensBesideItsStationInsideTheSafeArea) {
    PlayerBase* base = GameManager::CurrentBase();
    ASSERT_NE(base, nullptr);
    BuildingBeeHive* hive = base->buildingBeeHive.get();
    ASSERT_NE(hive, nullptr);
    // Standing beside the hive is what opens its panel. The 90 frames give it time to open, and
    // the assertion on isOpen stops the test if it has not.
    Player::Current()->TeleportTo(hive->transform().position() + eng::vec3(0, 0, -1.5f));
    Frames(90);
    ASSERT_TRUE(hive->isOpen);
    StationPanel* placer = hive->canvas->GetComponent<StationPanel>();
    ASSERT_NE(placer, nullptr);
    for (ScreenSize s : kSizes) {
        Use(s);
        Rect panel = hive->sizableObject->screenRect(), safe = eng::SafeArea::ScreenPixels();
        EXPECT_TRUE(Inside(panel, safe)) << Name(s) << " " << Describe(panel);
        // Guards against a panel that fits only because it was scaled away. Where the safe area is
        // 520 or wider, the panel has to be wider than 156 pixels.
        EXPECT_GT(panel.width, 0.3f * std::min(safe.width, 520.0f)) << Name(s) << " shrunk to nothing";
        // The station and the keeper stay in sight.
        eng::Camera* cam = eng::Camera::main();
        // Both points are taken one unit above the ground position, nearer the middle of the body,
        // and projected to the screen; a panel containing either point hides it.
        eng::vec3 foot = cam->WorldToScreenPoint(hive->transform().position() + eng::vec3(0, 1, 0));
        eng::vec3 keeper = cam->WorldToScreenPoint(Player::Current()->transform().position() + eng::vec3(0, 1, 0));
        EXPECT_FALSE(panel.Contains(eng::vec2(foot))) << Name(s) << " covers its station";
        EXPECT_FALSE(panel.Contains(eng::vec2(keeper))) << Name(s) << " covers the keeper";
        // Its tail points at the station from the edge that faces it (screen y runs down).
        eng::vec3 at = cam->WorldToScreenPoint(hive->canvas->transform().position());
        Rect tail = ScreenRectOf("Tail");
        // The expected edge is the one opposite to the side's name: a panel above its station
        // carries the tail on its bottom edge, which is y + height because y runs down.
        switch (placer->side()) {
            case StationPanel::Side::Above:
                EXPECT_NEAR(tail.center().y, panel.y + panel.height, 25.0f) << Name(s);
                break;
            case StationPanel::Side::Below: EXPECT_NEAR(tail.center().y, panel.y, 25.0f) << Name(s); break;
            case StationPanel::Side::Left:
                EXPECT_NEAR(tail.center().x, panel.x + panel.width, 25.0f) << Name(s);
                break;
            case StationPanel::Side::Right: EXPECT_NEAR(tail.center().x, panel.x, 25.0f) << Name(s); break;
        }
        // Along a horizontal edge the tail follows the station but keeps 40 pixels from the
        // corners: with a panel from x 100 to 400 and the station at x 50, it belongs at 140. The
        // clamp needs a panel at least 80 wide, or its limits would cross.
        bool vertical = placer->side() == StationPanel::Side::Above || placer->side() == StationPanel::Side::Below;
        if (vertical)
            EXPECT_NEAR(tail.center().x, std::clamp(at.x, panel.x + 40, panel.x + panel.width - 40), 40.0f)
                << Name(s);
    }
}

TEST_F(LayoutScene, TheKeeperAndTheHudStayInTheSafeArea) {
    for (ScreenSize s : kSizes) {
        Use(s);
        Rect safe = eng::SafeArea::ScreenPixels();
        // The projected point is where the keeper stands; the conversion to vec2 below drops its
        // depth.
        eng::vec3 keeper = eng::Camera::main()->WorldToScreenPoint(Player::Current()->transform().position());
        EXPECT_TRUE(safe.Contains(eng::vec2(keeper))) << Name(s);
        // The parts are looked up by object name, so renaming one in the scene has to be matched
        // here.
        for (const char* part : {"GoldBox", "BagFill", "SettingsButton"}) {
            Rect r = ScreenRectOf(part);
            EXPECT_TRUE(Inside(r, safe)) << Name(s) << " " << part << " " << Describe(r);
        }
    }
}

}  // namespace
