// The JNI bridge against a real JVM: one JVM for the whole process, started once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"
#include "engine/host/jni/JniHost.h"
#include "tests/engine/host/HostListener.h"
#include "tests/support/TestWorld.h"

namespace {
using eng::JniHost;

using Listener = testing_support::HostListener;

// Each test gets a fresh bridge and listener, but the JVM and the static fields of the Java class
// live on between tests, so SetUp has to put that Java state back to a known start.
class JniHostTest : public testing_support::TestWorld {
  protected:
    static void SetUpTestSuite() {
        // This host object goes away when the function returns, yet the JVM keeps running; SetUp
        // attaches to it again through FromRunningVm.
        auto host = JniHost::StartVm(MEADOWHIVE_TEST_CLASSPATH);
        ASSERT_TRUE(host);
        ASSERT_TRUE(host->RegisterMessageEntry("com.pelmo.MainProxy"));
    }
    void SetUp() override {
        TestWorld::SetUp();
        auto h = JniHost::FromRunningVm();
        ASSERT_TRUE(h);
        // The raw pointer is taken before the move, as the bridge owns the host from the next line
        // on.
        host = h.get();
        eng::HostBridge::Install(std::move(h));
        listener = &eng::CreateObject("SDKProxy").AddComponent<Listener>();
        cls = host->FindClass("com.pelmo.MainProxy");
        obj = host->GetStaticObject(cls, "instance");
        ASSERT_NE(obj, 0u);
        // Throws away calls recorded by an earlier test, so that each test compares only its own.
        TakeCalls();
        SetRewardAnswer("_rewardVideoComplete");
    }
    // The Java side's record of calls since the last take.
    static std::string TakeCalls() {
        // Raw JNI is used here so the record is read without going through the calls under test.
        // JNI wants slashes in class names, where the host's FindClass takes dots.
        JNIEnv* env = JniHost::Env();
        jclass c = env->FindClass("com/pelmo/MainProxy");
        jmethodID m = env->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;");
        auto s = static_cast<jstring>(env->CallStaticObjectMethod(c, m));
        std::string out = JniHost::FromJava(env, s);
        // Native code that does not return to Java gets no automatic clean-up of local references,
        // so they are deleted by hand.
        env->DeleteLocalRef(s);
        env->DeleteLocalRef(c);
        return out;
    }
    static void SetRewardAnswer(const std::string& answer) {
        JNIEnv* env = JniHost::Env();
        jclass c = env->FindClass("com/pelmo/MainProxy");
        jfieldID f = env->GetStaticFieldID(c, "rewardAnswer", "Ljava/lang/String;");
        jstring s = JniHost::ToJava(env, answer);
        env->SetStaticObjectField(c, f, s);
        env->DeleteLocalRef(s);
        env->DeleteLocalRef(c);
    }
    // Frames until the listener has `n` messages (real time passes for the Java threads).
    void FramesUntil(size_t n) {
        // Gives up after 1000 rounds, at least two seconds of sleeping, without failing by itself;
        // the caller's comparison of the messages then shows what is missing.
        for (int i = 0; i < 1000 && listener->got.size() < n; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    JniHost* host = nullptr;
    Listener* listener = nullptr;
    // Handles to Java objects; 0 means that nothing was found.
    eng::HostRef cls = 0, obj = 0;
};

TEST_F(JniHostTest, CallsReachTheJavaObjectWithTheirArguments) {
    EXPECT_TRUE(host->CallVoid(obj, "showBannerAd", {}));
    // A nullopt must arrive as Java null and an empty string as an empty string: the record shows
    // "null" here but nothing before the closing bracket in the next call. The emoji checks text
    // outside the basic plane, which Java holds as two UTF-16 units.
    EXPECT_TRUE(host->CallVoid(obj, "SendEvent", {"money", "100", std::nullopt}));
    EXPECT_TRUE(host->CallVoid(obj, "SendEvent", {"发送消息", "😀 a&b", ""}));
    EXPECT_TRUE(host->CallStatic("com.pelmo.MainProxy", "instance", "HideNative", {}));
    EXPECT_EQ(TakeCalls(),
              "showBannerAd()\nSendEvent(money, 100, null)\nSendEvent(发送消息, 😀 a&b, )\nHideNative()");
}

TEST_F(JniHostTest, RewardedAnswerComesBackFromAJavaThread) {
    EXPECT_TRUE(host->CallVoid(obj, "ShowRewardedVideo", {"beeamount"}));
    FramesUntil(1);
    EXPECT_EQ(listener->got, std::vector<std::string>{"_rewardVideoComplete"});
    // Changed only after the first answer has arrived, so the first call cannot pick up the new
    // value.
    SetRewardAnswer("_rewardVideoError");
    EXPECT_TRUE(host->CallVoid(obj, "ShowRewardedVideo", {std::nullopt}));
    // The listener's list keeps growing, so the wait is for two messages in total, not two more.
    FramesUntil(2);
    EXPECT_EQ(listener->got, (std::vector<std::string>{"_rewardVideoComplete", "_rewardVideoError"}));
    EXPECT_EQ(TakeCalls(), "ShowRewardedVideo(beeamount)\nShowRewardedVideo(null)");
}

TEST_F(JniHostTest, IdentityMessagesKeepTheirText) {
    EXPECT_TRUE(host->CallVoid(obj, "SendEventInfo", {}));
    // A single SendEventInfo call produces four messages, and their order is checked along with
    // their text.
    FramesUntil(4);
    EXPECT_EQ(listener->got, (std::vector<std::string>{"GetAppName=Meadowhive", "GetChannel=test",
                                                       "GetVersion=9.9", "GetUserId=用户-😀"}));
}

TEST_F(JniHostTest, FailuresAreLoggedAndLeaveNoPendingException) {
    eng::LogCapture log;
    EXPECT_FALSE(host->CallVoid(obj, "NoSuchMethod", {}));
    EXPECT_FALSE(host->CallVoid(obj, "ShowRewardedVideo", {}));  // exists, but takes one string
    EXPECT_FALSE(host->CallVoid(obj, "Broken", {}));
    // A handle that was never given out has to be refused with false, not passed on to the JVM.
    EXPECT_FALSE(host->CallVoid(obj + 999, "showBannerAd", {}));
    EXPECT_EQ(host->FindClass("com.pelmo.Missing"), 0u);
    EXPECT_EQ(host->GetStaticObject(cls, "nothing"), 0u);
    // Methods are looked up by name together with the number of strings, which is why
    // ShowRewardedVideo without arguments also counts as missing.
    EXPECT_TRUE(log.Contains("host: no method NoSuchMethod taking 0 strings", true));
    EXPECT_TRUE(log.Contains("host: no method ShowRewardedVideo taking 0 strings", true));
    EXPECT_TRUE(log.Contains("host: Broken threw java.lang.IllegalStateException: host is broken", true));
    EXPECT_TRUE(log.Contains("host: no class com.pelmo.Missing", true));
    // Most JNI functions must not be called while an exception is pending, so one left behind
    // would spoil later calls.
    EXPECT_FALSE(JniHost::Env()->ExceptionCheck());
    // The bridge still works afterwards.
    EXPECT_TRUE(host->CallVoid(obj, "showNative", {}));
    EXPECT_EQ(TakeCalls(), "showNative()");
}

TEST_F(JniHostTest, HandlesAreGlobalAndReleased) {
    eng::HostRef again = host->GetStaticObject(cls, "instance");
    ASSERT_NE(again, 0u);
    // Two lookups of the same Java object give separate handles, so releasing one leaves the other
    // usable.
    EXPECT_NE(again, obj);
    host->Release(again);
    EXPECT_FALSE(host->CallVoid(again, "showBannerAd", {}));
    EXPECT_TRUE(host->CallVoid(obj, "showBannerAd", {}));
}

}  // namespace

namespace {

TEST_F(JniHostTest, InstallRunningMakesTheJvmTheBridge) {
    ASSERT_TRUE(JniHost::InstallRunning("com.pelmo.MainProxy"));
    EXPECT_STREQ(eng::HostBridge::Current().kind(), "jni");
    // InstallRunning has replaced the bridge that SetUp installed, so the call goes through
    // Current() and not through the fixture's host pointer.
    EXPECT_TRUE(eng::HostBridge::Current().CallStatic("com.pelmo.MainProxy", "instance", "ShowRewardedVideo",
                                                      {"OffLineReward"}));
    FramesUntil(1);
    EXPECT_EQ(listener->got, std::vector<std::string>{"_rewardVideoComplete"});
    EXPECT_EQ(TakeCalls(), "ShowRewardedVideo(OffLineReward)");
}

}  // namespace
