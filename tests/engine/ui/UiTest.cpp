/*
 * Checks the interface layer: where rectangles land on the screen, in which order graphics are
 * drawn, which element a press reaches and how a stick turns a drag into a direction. Tests queue
 * pointer events through Input and run a frame, in which the event system hands them to the
 * topmost element that accepts them. Screen points count down from the top left, while positions
 * inside a canvas count up from its anchors, so y changes sign between the two. The stick tests
 * reuse the same screen, canvas and pointer helpers.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// The default screen is 1280 x 720; a plain screen canvas has its origin at the screen's centre.
class UiTest : public testing_support::TestWorld {
  protected:
    // The base must be set up first, since the canvas is created in its world. The screen size is
    // set before the canvas because the positions in the tests are worked out from 1280 x 720.
    void SetUp() override {
        TestWorld::SetUp();
        Screen::width = 1280;
        Screen::height = 720;
        canvas = &ui::CreateCanvas("canvas");
    }
    Transform& root() { return canvas->transform(); }
    // Queues the press and runs one frame, without which nothing would react to it. Press and
    // Release thus fall in separate frames, and Tap takes two.
    void Press(vec2 p) {
        Input::PointerPress(p);
        Frames(1);
    }
    void Release(vec2 p) {
        Input::PointerRelease(p);
        Frames(1);
    }
    void Tap(vec2 p) {
        Press(p);
        Release(p);
    }
    // Counts the clicks of a button.
    int* Count(Button& b) {
        // The counters live in a deque because adding to its end leaves earlier elements where
        // they are. A vector could move them and break the pointers held by the click handlers.
        auto* n = &clicks.emplace_back(0);
        b.onClick.Add([n] { ++*n; });
        return n;
    }
    Canvas* canvas = nullptr;
    std::deque<int> clicks;
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(UiTest, RectanglesFollowAnchorsPivotSizeAndScale) {
    RectTransform& centred = ui::CreateElement("c", root(), {200, 80});
    // The centre of the screen is (640, 360). Half of 200 and half of 80 taken away give a
    // top-left corner at (540, 320).
    ExpectRect(centred.screenRect(), 540, 320, 200, 80);

    RectTransform& corner = ui::CreateElement("bl", root(), {100, 50}, {10, 20});
    // With anchors and pivot at the bottom left, the position is the distance of the element's own
    // corner from the canvas corner: its top edge is at 720 - 20 - 50 = 650.
    corner.SetAnchors(vec2(0), vec2(0));
    corner.pivot = vec2(0);
    ExpectRect(corner.screenRect(), 10, 650, 100, 50);  // 20 up from the bottom edge

    RectTransform& fill = ui::CreateElement("fill", root());
    fill.Stretch();
    // On a stretched element sizeDelta is added to the parent's size, so -20 leaves 1260 x 700
    // with a margin of 10 on each side.
    fill.sizeDelta = vec2(-20, -20);
    ExpectRect(fill.screenRect(), 10, 10, 1260, 700);

    // A child at the top-right corner of a scaled parent.
    RectTransform& child = ui::CreateElement("child", centred.transform(), {20, 20});
    child.SetAnchors(vec2(1), vec2(1));
    centred.transform().localScale = vec3(2, 2, 1);
    // Scaled by 2, the parent is 400 x 160 and its top-right corner is at (840, 280). The child is
    // centred on that corner and inherits the scale, so its 20 units cover 40 pixels.
    ExpectRect(child.screenRect(), 640 + 200 - 20, 360 - 80 - 20, 40, 40);
    EXPECT_NEAR(child.screenPosition().x, 840, 1e-3f);
    // size() is in the element's own units and does not include the parent's scale.
    EXPECT_NEAR(child.size().x, 20, 1e-3f);

    // Fitting a portrait reference resolution to the screen's height.
    canvas->scaleMode = ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = vec2(1080, 1920);
    canvas->matchWidthOrHeight = 1;
    // Matching by height alone gives 720 / 1920 = 0.375. The 200 x 80 element then covers 75 x 30
    // pixels around the same centre.
    EXPECT_NEAR(canvas->scaleFactor(), 0.375f, 1e-5f);
    centred.transform().localScale = vec3(1);
    ExpectRect(centred.screenRect(), 640 - 37.5f, 360 - 15, 75, 30);
}

// A parent comes before its children and they come before its next sibling, so later entries cover
// earlier ones. The inactive image is left out of the list.
TEST_F(UiTest, DrawListIsBackToFrontInSiblingOrder) {
    Image& a = ui::CreateImage("a", root());
    Image& a1 = ui::CreateImage("a1", a.transform());
    Image& b = ui::CreateImage("b", root());
    Image& hidden = ui::CreateImage("hidden", root());
    hidden.object().SetActive(false);
    std::vector<Canvas::DrawItem> items;
    canvas->CollectDrawList(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, &a);
    EXPECT_EQ(items[1].graphic, &a1);
    EXPECT_EQ(items[2].graphic, &b);
    b.transform().SetSiblingIndex(0);
    items.clear();
    canvas->CollectDrawList(items);
    EXPECT_EQ(items[0].graphic, &b);
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    Button& b = ui::CreateButton("b", root(), {200, 80}, {0, 0});
    int* n = Count(b);
    // The button spans 540 to 740 across and 320 to 400 down, so the first point is on it and the
    // second is clear of it.
    const vec2 on(640, 360), off(100, 100);
    Tap(on);
    EXPECT_EQ(*n, 1);
    Press(on);
    // Sliding off before letting go cancels the click, and sliding on after pressing elsewhere
    // does not make one.
    Release(off);
    Press(off);
    Release(on);
    EXPECT_EQ(*n, 1);
    // Press and release within one frame (a quick tap) is a click too.
    Input::PointerPress(on);
    Input::PointerRelease(on);
    Frames(1);
    EXPECT_EQ(*n, 2);
    // A press on the button's label reaches the button.
    ui::CreateText("label", b.transform(), "Hire");
    Tap(on);
    EXPECT_EQ(*n, 3);
}

TEST_F(UiTest, OverlappingPanelTakesThePressesItCovers) {
    Button& b = ui::CreateButton("b", root(), {200, 80}, {0, 0});
    int* n = Count(b);
    // The panel spans 640 to 840 across, so x = 700 lies on both and x = 560 on the button alone.
    Image& panel = ui::CreateImage("panel", root(), {200, 200}, {100, 0});  // covers the button's right half
    Tap(vec2(700, 360));
    EXPECT_EQ(*n, 0);
    Tap(vec2(560, 360));
    EXPECT_EQ(*n, 1);
    panel.raycastTarget = false;  // a decoration lets presses through
    Tap(vec2(700, 360));
    EXPECT_EQ(*n, 2);
    panel.raycastTarget = true;
    // Sibling order decides presses as it decides drawing. At index 0 the panel is drawn first and
    // is also asked last.
    panel.transform().SetSiblingIndex(0);  // now under the button
    Tap(vec2(700, 360));
    EXPECT_EQ(*n, 3);
}

TEST_F(UiTest, HigherSortingOrderCanvasIsOnTop) {
    Button& low = ui::CreateButton("low", root());
    int* nLow = Count(low);
    Canvas& top = ui::CreateCanvas("top");
    // Both buttons sit at the screen's centre, so the sorting order alone decides between them. It
    // is read at each press: changing it to -1 sends the next tap to the other canvas.
    top.sortingOrder = 5;
    Button& high = ui::CreateButton("high", top.transform());
    int* nHigh = Count(high);
    Tap(vec2(640, 360));
    EXPECT_EQ(*nHigh, 1);
    EXPECT_EQ(*nLow, 0);
    top.sortingOrder = -1;
    Tap(vec2(640, 360));
    EXPECT_EQ(*nLow, 1);
}

TEST_F(UiTest, UnclickableButtonBlocksButDoesNotClick) {
    Button& b = ui::CreateButton("b", root());
    int* n = Count(b);
    // A button that cannot be used still stops the pointer, so presses do not fall through to
    // whatever lies behind it.
    b.interactable = false;
    Input::PointerMove(vec2(640, 360));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    Tap(vec2(640, 360));
    EXPECT_EQ(*n, 0);
    EXPECT_EQ(b.tint(), b.disabledColor);
    b.interactable = true;
    Tap(vec2(640, 360));
    EXPECT_EQ(*n, 1);
    // An inactive button leaves the interface altogether, so the count stays at the one click made
    // while it was usable.
    b.object().SetActive(false);
    Tap(vec2(640, 360));
    EXPECT_EQ(*n, 1);
}

TEST_F(UiTest, PointerOverInterface) {
    Image& img = ui::CreateImage("img", root(), {100, 100});
    ui::CreateText("free label", root(), "+ 5", 32, {300, 60}, {0, 200});
    // The image covers 590 to 690 across and 310 to 410 down, so (689, 409) is just inside and
    // (700, 360) just outside. The last point lies on the text, which does not count as interface
    // under the pointer.
    struct Case {
        vec2 at;
        bool over;
    } cases[] = {{{640, 360}, true}, {{689, 409}, true}, {{700, 360}, false}, {{640, 160}, false}};
    for (auto& c : cases) {
        Input::PointerMove(c.at);
        EXPECT_EQ(EventSystem::IsPointerOverUI(), c.over) << c.at.x << "," << c.at.y;
    }
    // Either a disabled canvas or an inactive image is enough to clear the point. The canvas is
    // switched on again so that the second check tests the image alone.
    canvas->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(vec2(640, 360)));
    canvas->SetEnabled(true);
    img.object().SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(vec2(640, 360)));
}

TEST_F(UiTest, SelectionFollowsThePressesAndIsSettledBeforeUpdate) {
    Button& b = ui::CreateButton("b", root());
    // A gameplay component that asks at its Update, as the floating stick does on touch-down.
    struct Probe : Component {
        bool over = false;
        Selectable* selected = nullptr;
        void Update() override {
            // Records the answers only in the frame of the press. Read after Tap returns, they
            // would describe the state after the release.
            if (Input::GetPointerDown()) {
                over = EventSystem::IsPointerOverUI();
                selected = EventSystem::currentSelected();
            }
        }
    };
    Probe& probe = CreateObject("probe").AddComponent<Probe>();
    // Lets the probe start before the first tap, so that its Update sees the press.
    Frames(1);
    Tap(vec2(640, 360));
    EXPECT_TRUE(probe.over);
    EXPECT_EQ(probe.selected, &b);
    EXPECT_EQ(EventSystem::currentSelected(), &b);
    Tap(vec2(50, 50));  // the free screen: the first touch after a click already sees nothing selected
    EXPECT_FALSE(probe.over);
    // Pressing the free screen clears the selection before the component's Update runs in that
    // same frame, so gameplay code never sees the button as still selected.
    EXPECT_EQ(probe.selected, nullptr);
}

TEST_F(UiTest, WorldSpaceCanvasTakesPressesThroughItsCamera) {
    Object& camObj = CreateObject("cam");
    camObj.transform.localPosition = vec3(0, 0, -10);
    Camera& cam = camObj.AddComponent<Camera>();
    Canvas& sign = ui::CreateCanvas("sign", RenderMode::WorldSpace);
    // The camera turns a screen point into a ray towards the sign, so the canvas needs one to take
    // presses.
    sign.worldCamera = Ref<Camera>(cam);
    sign.rectTransform()->sizeDelta = vec2(400, 200);
    sign.transform().localScale = vec3(0.01f);  // 4 x 2 metres
    Button& b = ui::CreateButton("buy", sign.transform(), {200, 100});
    int* n = Count(b);
    vec2 centre = vec2(cam.WorldToScreenPoint(vec3(0, 0, 0)));
    // At x = 1.5 the point is within the sign's half width of 2 but beyond the button's half width
    // of 1. The bare canvas does not catch the pointer.
    vec2 beside = vec2(cam.WorldToScreenPoint(vec3(1.5f, 0, 0)));
    Tap(centre);
    EXPECT_EQ(*n, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(beside));
    auto corners = b.GetComponent<RectTransform>()->WorldCorners();
    // The button's 200 x 100 units at a scale of 0.01 are 2 x 1 metres around the origin, so its
    // left edge is at -1 and its top at 0.5.
    EXPECT_NEAR(corners[0].x, -1.0f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 0.5f, 1e-4f);
    // A screen canvas over the sign takes the press first.
    ui::CreateImage("hud", root(), {2000, 2000});
    Tap(centre);
    EXPECT_EQ(*n, 1);
}

// A stick filling the screen with a 200-pixel background at the centre.
class JoystickTest : public UiTest {
  protected:
    // Builds the stick on top of the basic canvas. The full-screen area has an alpha of 0, so it
    // is invisible but still takes the presses.
    void SetUp() override {
        UiTest::SetUp();
        Image& area = ui::CreateImage("stick", root());
        area.color.a = 0;
        area.rectTransform()->Stretch();
        stick = &area.object().AddComponent<Joystick>();
        RectTransform& bg = ui::CreateElement("bg", area.transform(), {200, 200});
        RectTransform& handle = ui::CreateElement("handle", bg.transform(), {80, 80});
        // The stick works through these two references, so they are set before the frame that
        // starts it.
        stick->background = Ref<RectTransform>(bg);
        stick->handle = Ref<RectTransform>(handle);
        Frames(1);  // Start
    }
    // Presses at one point and moves to another, then returns the direction. The pointer stays
    // down afterwards, so a caller that drags again has to release it first.
    vec2 Drag(vec2 from, vec2 to) {
        Press(from);
        Input::PointerMove(to);
        Frames(1);
        return stick->Direction();
    }
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DirectionIsShapedByDeadZoneAxesAndLength) {
    const vec2 c(640, 360);
    // A row holds the settings, the point dragged to and the expected direction. Offsets are
    // divided by the radius of 100 and y is turned over: (300, 400) has length 500, so it is cut
    // to length 1 and becomes (0.6, -0.8).
    struct Case {
        float deadZone;
        AxisOptions axes;
        bool snap;
        vec2 pointer;
        vec2 want;
    } cases[] = {
        {0.0f, AxisOptions::Both, false, c + vec2(50, 0), {0.5f, 0}},
        {0.0f, AxisOptions::Both, false, c + vec2(0, -50), {0, 0.5f}},  // up the screen is +y
        {0.0f, AxisOptions::Both, false, c + vec2(300, 0), {1, 0}},     // beyond the radius: length 1
        {0.0f, AxisOptions::Both, false, c + vec2(300, 400), {0.6f, -0.8f}},
        {0.2f, AxisOptions::Both, false, c + vec2(15, 0), {0, 0}},  // inside the dead zone
        {0.2f, AxisOptions::Both, false, c + vec2(30, 0), {0.3f, 0}},
        {0.0f, AxisOptions::Horizontal, false, c + vec2(40, -90), {0.4f, 0}},
        {0.0f, AxisOptions::Vertical, false, c + vec2(40, -90), {0, 0.9f}},
        {0.0f, AxisOptions::Both, true, c + vec2(20, -90), {0, 1}},  // near vertical: x snaps to 0
        {0.0f, AxisOptions::Both, true, c + vec2(60, -60), {1, 1}},
    };
    for (auto& k : cases) {
        stick->deadZone = k.deadZone;
        stick->axisOptions = k.axes;
        // Snapping turns a component into 0 or a full 1. The row with x at 0.2 and y at 0.9 gives
        // (0, 1), and a diagonal gives (1, 1).
        stick->snapX = stick->snapY = k.snap;
        vec2 d = Drag(c, k.pointer);
        // Past the dead zone the value is passed on as it is: 30 of 100 pixels give 0.3, not a
        // value stretched to begin at zero.
        EXPECT_NEAR(d.x, k.want.x, 1e-4f) << k.pointer.x << "," << k.pointer.y;
        EXPECT_NEAR(d.y, k.want.y, 1e-4f) << k.pointer.x << "," << k.pointer.y;
        // The stored input keeps to length 1 even where snapping makes the returned direction (1,
        // 1), which is longer.
        EXPECT_LE(glm::length(stick->input), 1.0f + 1e-5f);
        Release(k.pointer);
        // Letting go must clear both the direction and the handle, because the next row uses the
        // same stick.
        EXPECT_EQ(stick->Direction(), vec2(0));
        EXPECT_EQ(stick->handle->anchoredPosition, vec2(0));
    }
}

TEST_F(JoystickTest, HandleFollowsWithinItsRangeAndScreenPointsMapToAnchoredPositions) {
    stick->handleRange = 0.5f;
    Drag(vec2(640, 360), vec2(840, 360));
    EXPECT_NEAR(stick->handle->anchoredPosition.x, 50.0f, 1e-3f);  // 1 x radius 100 x range 0.5
    // The background is anchored at the stick area's centre: the centre maps to (0, 0).
    stick->background->SetAnchors(vec2(0), vec2(0));
    // With its anchors at the bottom left, the background's position counts from that corner: 100
    // from the left edge and 720 - 620 = 100 up from the bottom.
    vec2 a = stick->ScreenPointToAnchoredPosition(vec2(100, 620));
    EXPECT_NEAR(a.x, 100.0f, 1e-3f);
    EXPECT_NEAR(a.y, 100.0f, 1e-3f);
}

}  // namespace
