// The desktop's stand-in device: the Android classes the haptics call, turned into gamepad rumble.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/host/AndroidPlayer.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/GamepadRumble.h"
#include "tests/support/TestWorld.h"

namespace {
using eng::DesktopDevice;
using eng::HostValue;

// One request to the motor as the callback received it. The defaulted comparison is exact, which
// suits strengths handed through unchanged from the device's constants.
struct Rumble {
    float strength;
    uint32_t ms;
    bool operator==(const Rumble&) const = default;
};

// The test takes the place of the gamepad. Two callbacks record what would be played and say
// whether a pad is there, while the host is driven by name, the way the haptics reach Android.
class DesktopDeviceTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::GamepadRumble::Install(
            [this](float s, uint32_t ms) {
                // Recorded even when no pad is connected; the return value alone tells the caller
                // whether the rumble was taken.
                rumbles.push_back({s, ms});
                return padConnected;
            },
            [this] { return padConnected; });
        auto h = std::make_unique<eng::DesktopHost>();
        // The plain pointer is taken before the move, because the bridge holds the host
        // afterwards. It must not be used once TearDown has installed nullptr.
        host = h.get();
        eng::HostBridge::Install(std::move(h));
        eng::HostRef player = host->FindClass(eng::android::kPlayerClass);
        // The vibrator is reached in two steps: the current activity from a static field of the
        // player class, then the service by its name. That second step is a recorded call, which
        // the first test finds at the head of its list.
        activity = host->GetStaticField(player, eng::android::kCurrentActivityField).AsObject();
        vibrator = host->Call(activity, "getSystemService", {HostValue::String("vibrator")}).AsObject();
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are taken out before it goes away.
        eng::GamepadRumble::Install(nullptr, nullptr);
        eng::HostBridge::Install(nullptr);
        TestWorld::TearDown();
    }
    // Real time passes for the host as frames do.
    void Millis(int ms) {
        // Steps of 10 ms, with a remainder dropped by the division: Millis(30) makes three ticks.
        // Only the host advances, not the world.
        for (int i = 0; i < ms / 10; ++i) host->Tick(0.01f);
    }
    std::vector<Rumble> rumbles;
    bool padConnected = true;
    eng::DesktopHost* host = nullptr;
    eng::HostRef activity = 0, vibrator = 0;
};

// vibrate takes its length from the argument and a fixed strength, while the two haptic levels
// bring both values from constants: 2 is the medium impact, 1 the light one.
TEST_F(DesktopDeviceTest, VibrationsRumbleTheGamepad) {
    ASSERT_NE(vibrator, 0u);
    host->Call(vibrator, "vibrate", {HostValue::Long(5)});
    host->HapticFeedback(2);
    host->HapticFeedback(1);
    EXPECT_EQ(rumbles, (std::vector<Rumble>{{DesktopDevice::kVibrateStrength, 5},
                                            {DesktopDevice::kMediumImpact.strength, DesktopDevice::kMediumImpact.milliseconds},
                                            {DesktopDevice::kLightImpact.strength, DesktopDevice::kLightImpact.milliseconds}}));
    // Only what went through Call is listed; the two HapticFeedback requests are not. The L marks
    // an argument passed as a Long.
    EXPECT_EQ(host->device().calls(), std::vector<std::string>({"getSystemService(\"vibrator\")", "vibrate(5L)"}));
    eng::HostRef view = host->GetField(activity, eng::android::kPlayerViewField).AsObject();
    EXPECT_EQ(host->Call(view, "performHapticFeedback", {HostValue::Int(1)}), HostValue::Bool(true));
    EXPECT_EQ(host->Call(vibrator, "hasVibrator", {}), HostValue::Bool(true));
    // The answers follow the pad at the moment of the call, so unplugging it changes them without
    // a new vibrator object.
    padConnected = false;
    EXPECT_EQ(host->Call(vibrator, "hasVibrator", {}), HostValue::Bool(false)) << "no gamepad, no vibrator";
    EXPECT_EQ(host->Call(view, "performHapticFeedback", {HostValue::Int(1)}), HostValue::Bool(false));
}

// The numbers alternate between pause and rumble, starting with a pause. The last argument is the
// index to repeat from, and -1 plays the pattern once.
TEST_F(DesktopDeviceTest, PatternsRumbleInTheirOnStepsAndRepeatUntilCancelled) {
    // off 20, on 100, off 50, on 30: once.
    host->Call(vibrator, "vibrate", {HostValue::Longs({20, 100, 50, 30}), HostValue::Int(-1)});
    EXPECT_TRUE(rumbles.empty()) << "it starts with a pause";
    Millis(30);
    EXPECT_EQ(rumbles, (std::vector<Rumble>{{DesktopDevice::kVibrateStrength, 100}}));
    // 180 ms have passed: the first rumble ran from 20 to 120, the pause to 170, and the second
    // rumble has just begun.
    Millis(150);
    EXPECT_EQ(rumbles.size(), 2u);
    EXPECT_EQ(rumbles.back().ms, 30u);
    // At 280 ms the pattern, 200 ms long, is over.
    Millis(100);
    EXPECT_FALSE(host->device().patternRunning()) << "a pattern without repeat ends";
    EXPECT_EQ(rumbles.size(), 2u);

    rumbles.clear();
    // A first pause of 0 starts the motor at once. Each round is 40 on and 60 off, so rumbles
    // begin at 0, 100, 200, 300 and 400 ms.
    host->Call(vibrator, "vibrate", {HostValue::Longs({0, 40, 60}), HostValue::Int(0)});
    Millis(500);
    EXPECT_EQ(rumbles.size(), 5u) << "a 100 ms cycle repeating from its start";
    host->Call(vibrator, "cancel", {});
    EXPECT_EQ(rumbles.back(), (Rumble{0, 0})) << "cancel stops the motor";
    // Counted after the cancel, so its stop entry is included and only a rumble played later could
    // change the size.
    size_t after = rumbles.size();
    Millis(300);
    EXPECT_EQ(rumbles.size(), after);
    EXPECT_FALSE(host->device().patternRunning());
}

TEST_F(DesktopDeviceTest, TheConstantsAndUnknownMembers) {
    eng::HostRef context = host->FindClass("android.content.Context");
    EXPECT_EQ(host->GetStaticField(context, "VIBRATOR_SERVICE"), HostValue::String("vibrator"));
    eng::HostRef constants = host->FindClass("android.view.HapticFeedbackConstants");
    EXPECT_EQ(host->GetStaticField(constants, "VIRTUAL_KEY"), HostValue::Int(1));
    EXPECT_EQ(host->Call(activity, "getApplicationContext", {}).AsObject() != 0, true);
    eng::LogCapture log;
    // The argument's type is part of the lookup: an Int finds no vibrate, though a Long does. The
    // log shows it as 5 without the L.
    EXPECT_TRUE(host->Call(vibrator, "vibrate", {HostValue::Int(5)}).isNone());
    EXPECT_TRUE(host->GetStaticField(context, "NOTHING").isNone());
    EXPECT_TRUE(host->Call(activity, "getSystemService", {HostValue::String("sensor")}).isNone());
    EXPECT_TRUE(log.Contains("desktop host: no method vibrate(5)", true));
    EXPECT_TRUE(log.Contains("desktop host: no static field NOTHING", true));
    // None of the refused calls reached the motor.
    EXPECT_TRUE(rumbles.empty());
}

TEST(GamepadRumbleTest, WithoutAMotorNothingHappens) {
    eng::GamepadRumble::Install(nullptr, nullptr);
    EXPECT_FALSE(eng::GamepadRumble::Play(1, 100));
    EXPECT_FALSE(eng::GamepadRumble::Available());
    // Stop has no result to compare; getting past it without a callback is the check.
    eng::GamepadRumble::Stop();
}

}  // namespace
