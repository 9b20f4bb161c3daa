// The haptics against a real JVM, with Java stand-ins for the Android device classes (java/):
// what goes out for the button tap, for each operation, and through the bridge's general calls.
#include <gtest/gtest.h>

#include "balance/Content.h"
#include "data/PlayerSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/host/jni/JniHost.h"
#include "engine/ui/Button.h"
#include "platform/AndroidManager.h"
#include "platform/AndroidVibration.h"
#include "platform/TapticHelper.h"
#include "tests/support/TestWorld.h"
#include "tests/support/GameScene.h"
#include "ui/motion/ButtonClick.h"

namespace {
using eng::HostValue;
using eng::JniHost;

class HapticsJniTest : public testing_support::TestWorld {
  protected:
    // Once for the suite, since a JVM can't be started a second time in the same process. Each
    // FromRunningVm call relies on this having succeeded.
    static void SetUpTestSuite() { ASSERT_TRUE(JniHost::StartVm(MEADOWHIVE_TEST_CLASSPATH)); }
    void SetUp() override {
        TestWorld::SetUp();
        auto h = JniHost::FromRunningVm();
        ASSERT_TRUE(h);
        // The raw pointer is taken before the move, after which the bridge owns the host. It must
        // not be used once another host is installed.
        host = h.get();
        eng::HostBridge::Install(std::move(h));  // a new bridge: the haptics fetch their handles anew
        // The flag is a static Java field, so a test that set it to false would otherwise affect
        // the next one.
        SetVibratorPresent(true);
        TakeCalls();
    }
    void TearDown() override {
        eng::HostBridge::Install(nullptr);
        TestWorld::TearDown();
    }
    static JNIEnv* Env() { return JniHost::Env(); }
    // What the Java stand-ins received since the last take, one call per line.
    static std::string TakeCalls() {
        // JNI itself wants slashes in class names, while the host's own FindClass is given dots
        // further down.
        jclass c = Env()->FindClass("com/meadowhive/engine/Player");
        jmethodID m = Env()->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;");
        auto s = static_cast<jstring>(Env()->CallStaticObjectMethod(c, m));
        std::string out = JniHost::FromJava(Env(), s);
        // Local references are freed by hand: they would go by themselves only on a return to
        // Java, and this code is not called from Java.
        Env()->DeleteLocalRef(s);
        Env()->DeleteLocalRef(c);
        return out;
    }
    static void SetVibratorPresent(bool present) {
        jclass c = Env()->FindClass("android/os/Vibrator");
        Env()->SetStaticBooleanField(c, Env()->GetStaticFieldID(c, "present", "Z"), present);
        Env()->DeleteLocalRef(c);
    }
    JniHost* host = nullptr;
};

TEST_F(HapticsJniTest, TheButtonTapGoesOutOnlyWhileVibrationIsExactlyOn) {
    struct Case {
        const char* label;
        int stored;  // -1: key absent (the settings panel never created)
        const char* calls;
    };
    // The value 2 stands for the rule that the setting is compared with 1: a stored number that is
    // merely not zero does not switch vibration on.
    for (Case c : {Case{"absent", -1, ""}, Case{"off", 0, ""}, Case{"other", 2, ""},
                   Case{"on", 1, "getSystemService(vibrator)\ngetApplicationContext()\nvibrate(5)"}}) {
        SCOPED_TRACE(c.label);
        eng::Prefs::DeleteAll();
        if (c.stored >= 0) eng::Prefs::SetInt(kVibrateSetting.key, c.stored);
        eng::HostBridge::Install(JniHost::FromRunningVm());  // nothing fetched yet on this bridge
        // Cleared by hand because this static outlives the test case; otherwise the check below
        // could see a class fetched earlier.
        AndroidVibration::playerClass = 0;
        AndroidVibration::VibrateHapticMedium();
        EXPECT_EQ(TakeCalls(), c.calls);
        EXPECT_EQ(AndroidVibration::playerClass != 0, c.stored == 1)
            << "no class is even looked up while off";
    }
}

TEST_F(HapticsJniTest, OnePressOfAGameButtonBumpsAndTaps) {
    std::string error;
    ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
    ASSERT_TRUE(island_testing::StartGameScene());
    // The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(eng::Prefs::GetInt(kVibrateSetting.key, -1), 1)
        << "the settings panel switched a new player's on";
    eng::Object* gear = eng::World::Get().Find("SettingsButton");
    ASSERT_TRUE(gear);
    ASSERT_TRUE(gear->GetComponent<ButtonClick>());
    // Throws away whatever starting the scene has sent, so the next take holds the press alone.
    TakeCalls();
    gear->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(TakeCalls(), "getSystemService(vibrator)\ngetApplicationContext()\nvibrate(5)")
        << "the first press fetches the vibrator and the context";
    Frames(30);
    gear->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(TakeCalls(), "vibrate(5)") << "later presses reuse them";
}

TEST_F(HapticsJniTest, EveryOperationReachesTheDeviceClasses) {
    AndroidVibration::Vibrate(int64_t{250});
    // Android reads the list as waiting and vibrating times in turn, and the 2 as the index to
    // repeat from, here the 50 ms wait.
    AndroidVibration::Vibrate({0, 100, 50, 100}, 2);
    AndroidVibration::Vibrate();
    AndroidVibration::Cancel();
    AndroidVibration::VibrateHaptic();  // not gated: the key is absent here
    EXPECT_EQ(
        TakeCalls(),
        "getSystemService(vibrator)\ngetApplicationContext()\nvibrate(250)\nvibrate([0, 100, 50, 100], 2)\n"
        "vibrate(400)\ncancel()\nvibrate(5)");
    // The service is asked for again although the calls above already fetched the vibrator, which
    // is why getSystemService turns up a second time.
    EXPECT_TRUE(AndroidVibration::HasVibrator());
    EXPECT_EQ(TakeCalls(), "getSystemService(vibrator)\nhasVibrator()")
        << "the service name read from Context";
    SetVibratorPresent(false);
    // The answer follows the device at the time of the call; the true from before is not
    // remembered.
    EXPECT_FALSE(AndroidVibration::HasVibrator());
    TakeCalls();

    EXPECT_TRUE(AndroidManager::HapticFeedback());
    EXPECT_EQ(AndroidManager::hapticCall.feedbackConstant, 1) << "VIRTUAL_KEY";
    TapticHelper::TapticCall();
    // Both ways in end at the same Java call with the same constant, hence two equal lines.
    EXPECT_EQ(TakeCalls(), "performHapticFeedback(1)\nperformHapticFeedback(1)");
}

TEST_F(HapticsJniTest, GeneralCallsCarryEveryKindAndFailQuietly) {
    eng::HostRef player = host->FindClass("com.meadowhive.engine.Player");
    eng::HostRef activity = host->GetStaticField(player, "currentActivity").AsObject();
    ASSERT_NE(activity, 0u);
    eng::HostRef context = host->FindClass("android.content.Context");
    EXPECT_EQ(host->GetStaticField(context, "VIBRATOR_SERVICE"), HostValue::String("vibrator"));
    eng::HostRef constants = host->FindClass("android.view.HapticFeedbackConstants");
    EXPECT_EQ(host->GetStaticField(constants, "VIRTUAL_KEY"), HostValue::Int(1));
    eng::HostRef view = host->GetField(activity, "playerView").AsObject();
    EXPECT_EQ(host->Call(view, "performHapticFeedback", {HostValue::Int(1)}), HostValue::Bool(true));
    EXPECT_EQ(host->Call(view, "performHapticFeedback", {HostValue::Int(7)}), HostValue::Bool(false));
    eng::HostRef vibrator =
        host->Call(activity, "getSystemService", {HostValue::String("vibrator")}).AsObject();
    ASSERT_NE(vibrator, 0u);
    EXPECT_TRUE(host->Call(activity, "getSystemService", {HostValue::String("sensor")}).isNone())
        << "Java null";
    // A void method, a Java null and a failed call all come back as none. A caller can tell a
    // failure only by the log.
    EXPECT_TRUE(host->Call(vibrator, "vibrate", {HostValue::Long(3)}).isNone()) << "void";
    TakeCalls();

    eng::LogCapture log;
    // Arguments are matched by their exact kind. Long(3) was accepted above, but Int(3) looks for
    // vibrate(int) and is not widened as Java source would do.
    EXPECT_TRUE(host->Call(vibrator, "vibrate", {HostValue::Int(3)}).isNone()) << "an int is not a long";
    EXPECT_TRUE(host->Call(vibrator, "broken", {}).isNone());
    EXPECT_TRUE(host->GetField(activity, "noSuchField").isNone());
    EXPECT_TRUE(host->GetField(activity, "VIBRATOR_SERVICE").isNone()) << "a static field is not an object's";
    EXPECT_TRUE(host->GetStaticField(player, "calls").isNone()) << "private";
    // A handle number the host did not give to this test: the call has to come back as none.
    EXPECT_TRUE(host->Call(vibrator + 999, "cancel", {}).isNone());
    EXPECT_TRUE(log.Contains("host: no method vibrate(int)", true));
    EXPECT_TRUE(log.Contains("host: broken threw java.lang.IllegalStateException: vibrator is broken", true));
    EXPECT_TRUE(log.Contains("host: field VIBRATOR_SERVICE is static", true));
    // A Java exception left pending would make nearly all further JNI calls invalid, so the bridge
    // must have cleared the one that broken threw.
    EXPECT_FALSE(Env()->ExceptionCheck());
    EXPECT_EQ(TakeCalls(), "") << "nothing reached the vibrator";
    EXPECT_TRUE(host->Call(vibrator, "cancel", {}).isNone());
    EXPECT_EQ(TakeCalls(), "cancel()") << "the bridge still works";
    // The handles belong to the caller and are given back one by one; none may be used afterwards.
    for (eng::HostRef r : {player, activity, context, constants, view, vibrator}) host->Release(r);
}

}  // namespace
