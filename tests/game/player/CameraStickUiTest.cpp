// The follow camera, the floating stick and the interface manager's services.
#include <gtest/gtest.h>

#include "buildings/Building.h"
#include "buildings/PlayerBase.h"
#include "camera/CameraController.h"
#include "data/GameTypes.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Ui.h"
#include "player/FloatingJoystick.h"
#include "player/InputManager.h"
#include "tests/support/TestWorld.h"
#include "ui/FloatingInfo.h"
#include "ui/UIManager.h"

namespace {

class CameraTest : public testing_support::TestWorld {
  protected:
    CameraController* cam = nullptr;
    eng::Object* keeper = nullptr;
    // Can be called more than once in a test. Each call replaces cam and keeper, so an earlier
    // camera has to be destroyed first if it should not react any more.
    void Make(bool freezeOnStations) {
        eng::BuildScope build;  // designer values are in place before the camera wakes
        keeper = &eng::CreateObject("Keeper");
        eng::Object& o = eng::CreateObject("Camera");
        cam = &o.AddComponent<CameraController>();
        // The base rate from which the expected rates in the tests follow.
        cam->smooth = 3;
        cam->offset = {0, 10, -8};
        cam->target = keeper;
        cam->player = keeper;
        cam->isFreezeOnBuildingActivated = freezeOnStations;
    }
};

TEST_F(CameraTest, FollowRateInTheBaseAndDuringTheSpeedBooster) {
    Make(false);
    eng::Object& view = eng::CreateObject("View");
    auto& base = eng::CreateObject("Base").AddComponent<PlayerBase>();
    base.cameraViewPoint = &view;
    struct Case {
        bool inBase, booster;
        // The base cuts the rate to a third and the speed booster doubles it: 3, then 3 / 3 = 1, 3
        // * 2 = 6, and both together 3 / 3 * 2 = 2.
        float rate;
    } cases[] = {{false, false, 3}, {true, false, 1}, {false, true, 6}, {true, true, 2}};
    // All cases share one camera, so each sets both states. The first one leaves a base that was
    // never entered and ends a booster that never began, and the rate must stay 3.
    for (auto c : cases) {
        if (c.inBase)
            PlayerBase::baseEntered.Invoke(base);
        else
            PlayerBase::baseExit.Invoke();
        if (c.booster)
            cam->OnBoosterActivated(int(BoosterType::Speed));
        else
            cam->OnBoosterDeactivated(int(BoosterType::Speed));
        EXPECT_FLOAT_EQ(cam->GetCurrentSmooth(), c.rate) << c.inBase << c.booster;
        // Only the base changes what the camera follows; leaving it gives the keeper back, and the
        // booster has no say.
        EXPECT_EQ(cam->target.get(), c.inBase ? &view : keeper);
    }
    cam->OnBoosterDeactivated(int(BoosterType::Speed));
    cam->OnBoosterActivated(int(BoosterType::Power));  // other boosters leave the camera alone
    // The last case left the keeper in the base, where the rate without a booster was 1. This
    // field still reads 3, so it holds the rate before the base's cut.
    EXPECT_FLOAT_EQ(cam->currentSmooth, 3);
}

TEST_F(CameraTest, KeepsItsHeightWhileFollowingButSnapsToTheTargetsHeight) {
    Make(false);
    keeper->transform.localPosition = {5, 3, 5};
    cam->RefreshCamera();
    // The snap takes the target's full position plus the offset: (5, 3, 5) + (0, 10, -8) = (5, 13,
    // -3).
    EXPECT_EQ(cam->transform().position(), eng::vec3(5, 13, -3));
    Frames(240);
    // While following, the keeper's height of 3 no longer counts, so the camera sinks from 13 to
    // the offset's own 10.
    EXPECT_NEAR(cam->transform().position().y, 10, 1e-3);
    EXPECT_NEAR(cam->transform().position().x, 5, 1e-3);
}

TEST_F(CameraTest, HoldsStillForStationsOnlyWhenTheDesignerAsksForIt) {
    for (bool freeze : {false, true}) {
        Make(freeze);
        Building& station = eng::CreateObject("Station").AddComponent<Building>();
        station.Activate(*keeper);
        // Taken after the station is activated and before the keeper moves, so any difference
        // comes from following him.
        eng::vec3 before = cam->transform().position();
        keeper->transform.localPosition = {20, 0, 0};
        Frames(10);
        // One comparison covers both rounds: with freeze the position must be unchanged, without
        // it the camera must have moved.
        EXPECT_EQ(cam->transform().position() == before, freeze) << freeze;
        station.DeActivate(*keeper);
        // The next round makes its own camera; this one must be gone before another station is
        // activated.
        eng::World::Get().DestroyImmediate(cam->object());
    }
}

class StickTest : public testing_support::TestWorld {
  protected:
    FloatingJoystick* stick = nullptr;
    eng::RectTransform* bg = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        // The pointer positions in the tests are worked out for this size, with the centre at
        // (640, 360).
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
        InputManager::Instance();
        eng::Canvas& canvas = eng::ui::CreateCanvas("UI");
        eng::RectTransform& area = eng::ui::CreateElement("Stick", canvas.transform());
        // The stick's area fills the canvas, so a touch beside the button belongs to the stick
        // wherever it lands.
        area.Stretch();
        stick = &area.object().AddComponent<FloatingJoystick>();
        eng::Image& back = eng::ui::CreateImage("Background", area.transform(), {200, 200});
        // The pictures don't catch the pointer themselves; the stretched area behind them does.
        // The width of 200 gives the stick a radius of 100.
        back.raycastTarget = false;
        eng::Image& handle = eng::ui::CreateImage("Handle", back.transform(), {80, 80});
        handle.raycastTarget = false;
        bg = back.rectTransform();
        stick->background = bg;
        stick->handle = handle.rectTransform();
        eng::ui::CreateButton("Button", canvas.transform(), {200, 100}, {500, 250});  // upper right
        Frames(1);
    }
};

TEST_F(StickTest, ATouchThatStartsOnAButtonNeverMovesTheStick) {
    // Canvas positions count upward from the centre and pointer positions downward from the top,
    // so the button at (500, 250) lies at (1140, 110) for the pointer.
    eng::vec2 onButton(640 + 500, 360 - 250);
    eng::Input::PointerPress(onButton);
    Frames(1);
    EXPECT_FALSE(stick->isTouching());
    EXPECT_FALSE(bg->object().activeSelf());
    // This leads to (840, 210), clear of the button. What counts is where the touch began, so the
    // stick must still stay hidden.
    eng::Input::PointerMove(onButton + eng::vec2(-300, 100));
    Frames(3);
    EXPECT_EQ(stick->Direction(), eng::vec2(0));
    EXPECT_FALSE(bg->object().activeSelf());
    eng::Input::PointerRelease(onButton);
    Frames(1);
}

TEST_F(StickTest, DraggingSteersAndReleasingStopsInTheSameFrame) {
    eng::Input::PointerPress({300, 400});
    Frames(1);
    EXPECT_TRUE(stick->isTouching());
    EXPECT_TRUE(bg->object().activeSelf());
    eng::Input::PointerMove({300 + 50, 400});  // half the radius to the right
    Frames(1);
    // 50 of the radius of 100 gives 0.5.
    EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-3);
    EXPECT_NEAR(stick->Direction().y, 0.0f, 1e-3);
    eng::Input::PointerMove({300, 400 - 400});  // far beyond the radius, upward on the screen
    Frames(1);
    // 400 is four times the radius, but the direction is capped at length 1. Moving up lowers the
    // pointer's y and yet gives a positive y here.
    EXPECT_NEAR(glm::length(stick->Direction()), 1.0f, 1e-4);
    EXPECT_GT(stick->Direction().y, 0.99f);
    eng::Input::PointerRelease({300, 0});
    Frames(1);
    EXPECT_EQ(stick->Direction(), eng::vec2(0));
    EXPECT_FALSE(bg->object().activeSelf());
}

struct OfflineWindow : Window {};
struct SpecialOfflineWindow : OfflineWindow {};

class UiTest : public testing_support::TestWorld {
  protected:
    UIManager* ui = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        ui = &UIManager::Instance();
    }
};

TEST_F(UiTest, GetWindowMatchesTheExactClassOnly) {
    auto& special = eng::CreateObject("W1").AddComponent<SpecialOfflineWindow>();
    ui->windows = {&special};
    // The only window in the list derives from the class asked for. A dynamic_cast would accept
    // it; the lookup must not.
    EXPECT_EQ(ui->GetWindow<OfflineWindow>(), nullptr);
    EXPECT_EQ(ui->GetWindow<SpecialOfflineWindow>(), &special);
    auto& plain = eng::CreateObject("W2").AddComponent<OfflineWindow>();
    ui->windows.push_back(&plain);
    // The derived window comes first in the list and has to be passed over.
    EXPECT_EQ(ui->GetWindow<OfflineWindow>(), &plain);
}

TEST_F(UiTest, AFloatingTextWithoutIconShowsTheTextAloneRisesAndGoes) {
    eng::Templates::Register("FloatingInfo", [](eng::Object& root) {
        auto& info = root.AddComponent<FloatingInfo>();
        eng::Canvas& c = eng::ui::CreateCanvas("C", eng::RenderMode::WorldSpace);
        // With the canvas under the root, text and icon move with the floating info and are
        // destroyed with it.
        c.object().transform.SetParent(&root.transform, false);
        info.infoText = &eng::ui::CreateText("T", c.transform(), "");
        info.icon = &eng::ui::CreateImage("I", c.transform());
    });
    // Held by a Ref because the text destroys itself; the Ref then turns false, which the last
    // check uses.
    eng::Ref<FloatingInfo> info = ui->CreateFloatingInfo("+ 12", {1, 3, 1}, "");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->infoText->text, "+ 12");
    EXPECT_FALSE(info->icon->object().activeSelf());
    eng::Ref<FloatingInfo> withIcon = ui->CreateFloatingInfo("+ 1", {0, 0, 0}, "icon_gold");
    EXPECT_TRUE(withIcon->icon->object().activeSelf());
    EXPECT_EQ(withIcon->icon->spriteName, "icon_gold");
    Frames(120);  // 2 s
    ASSERT_TRUE(info);
    EXPECT_GT(info->transform().position().y, 3 + 4);
    // 160 frames in all, about 2.7 s: the text is still there after 2 s and must be gone by now.
    Frames(40);
    EXPECT_FALSE(info);
}

TEST_F(UiTest, ASecondFadeFinishesTheFirstWithItsActionAtOnce) {
    eng::Canvas& canvas = eng::ui::CreateCanvas("Fade");
    eng::Image& fade =
        eng::ui::CreateImage("Fade", canvas.transform(), {10, 10}, {0, 0}, eng::vec4(0, 0, 0, 0));
    ui->fade = &fade;
    std::vector<int> ran;
    ui->FadeInOut([&] { ran.push_back(1); });
    // Too short for the first fade to reach black, so its action is still waiting when the second
    // fade begins.
    Frames(10);
    EXPECT_TRUE(ran.empty());
    ui->FadeInOut([&] { ran.push_back(2); });
    // No frame has run since the second call, so the first action was run from inside it. Its own
    // action still has to wait for black.
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_NEAR(fade.color.a, 0, 1e-5);  // the first fade-out was completed too
    Frames(31);                          // 0.5 s: the screen is black, the action runs
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // More than a second, enough for the screen to clear again after the second action.
    Frames(70);
    EXPECT_NEAR(fade.color.a, 0, 1e-5);
}

}  // namespace
