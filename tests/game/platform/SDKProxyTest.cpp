/*
 * Drives SDKProxy against a recording host: a test makes a request, reads the calls the host
 * received as text, posts the host's answers as messages and runs frames to have them handled.
 * Much of it concerns rewarded videos, where one request may be pending at a time, its callback
 * gets a single result, and an error, an unreachable host or a long silence counts as false. A log
 * capture sees just what is logged while it exists, so where it is opened in a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"
#include "platform/SDKProxy.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestWorld.h"

namespace {

class SDKProxyTest : public RecordingHostWorld {
  protected:
    // Posting only queues the answer; the proxy acts on it during the next Frames call, so a test
    // must run a frame before it looks at the results.
    static void Answer(const char* method) { eng::HostMessages::Post("SDKProxy", method); }
};

TEST_F(SDKProxyTest, EveryOperationCallsItsHostMethodAndLogsIt) {
    struct Case {
        std::function<void(SDKProxy&)> op;
        std::string call, logged;
    };
    // In the log each argument is followed by " , ", so three of them read "gohome , 3 , 0 , ". A
    // rewarded video requested without a name logs an empty argument, while the host call shows
    // null.
    std::vector<Case> cases = {
        {[](SDKProxy& p) { p.ShowBanner(); }, "showBannerAd()", "call android :showBannerAd   params:"},
        {[](SDKProxy& p) { p.ReShowBanner(); }, "ReshowBanner()", "call android :ReshowBanner   params:"},
        {[](SDKProxy& p) { p.HideBanner(); }, "HideBanner()", "call android :HideBanner   params:"},
        {[](SDKProxy& p) { p.ShowNative(); }, "showNative()", "call android :showNative   params:"},
        {[](SDKProxy& p) { p.HideNative(); }, "HideNative()", "call android :HideNative   params:"},
        {[](SDKProxy& p) { p.ShowInterstitial([] {}); }, "ShowInterstitial()",
         "call android :ShowInterstitial   params:"},
        {[](SDKProxy& p) { p.ShowFullScreenVideo(nullptr); }, "ShowFullScreenVideo()",
         "call android :ShowFullScreenVideo   params:"},
        {[](SDKProxy& p) { p.ShowRewardedVideo([](bool) {}, "DoubleGold"); }, "ShowRewardedVideo(DoubleGold)",
         "call android :ShowRewardedVideo   params:DoubleGold , "},
        {[](SDKProxy& p) { p.ShowRewardedVideo([](bool) {}); }, "ShowRewardedVideo(null)",
         "call android :ShowRewardedVideo   params: , "},
        {[](SDKProxy& p) { p.SendEvent("gohome", "3", "0"); }, "SendEvent(gohome, 3, 0)",
         "call android :SendEvent   params:gohome , 3 , 0 , "},
        {[](SDKProxy& p) { p.SendEventInfo(); }, "SendEventInfo()", "call android :SendEventInfo   params:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Each case starts with a new world and a new recorder, so the single expected call and
        // log line can't be mixed up with those of the case before.
        eng::World::Reset();
        host = &RecordingHost::Install();
        SDKProxy& p = SDKProxy::getInstance();
        // Opened after getInstance, because creating the bridge logs a line of its own and the
        // count below would then be 2.
        eng::LogCapture log;
        c.op(p);
        EXPECT_EQ(host->calls, std::vector<std::string>{c.call});
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, "SDK LOG Info:" + c.logged);
    }
    // Continues with the last case's world and host: Init by itself must not reach the host.
    host->calls.clear();
    SDKProxy::getInstance().Init();
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(SDKProxyTest, OnePersistentBridgeWhoseHandlesAreFetchedOnce) {
    // Opened before the first getInstance, so that the creation line is caught.
    eng::LogCapture log;
    SDKProxy& p = SDKProxy::getInstance();
    EXPECT_EQ(&SDKProxy::getInstance(), &p);
    EXPECT_EQ(p.object().name, "SDKProxy");
    EXPECT_TRUE(p.object().persistent());
    EXPECT_TRUE(log.Contains("SDK LOG Info:SDKProxy created"));
    p.ShowBanner();
    p.HideBanner();
    // Two operations, one lookup: the second call reuses the class handle the first one fetched.
    EXPECT_EQ(host->classLookups, 1);

    eng::World::Get().RegisterScene(1, [] {});
    eng::World::Get().LoadScene(1);
    Frames(1);
    EXPECT_EQ(&SDKProxy::getInstance(), &p);  // survived the scene load

    // From here on p refers to a destroyed object; only the reference fetched anew may be used.
    eng::DestroyImmediate(p.object());
    EXPECT_TRUE(log.Contains("SDK LOG Info:SDKProxy destroyed"));
    SDKProxy& again = SDKProxy::getInstance();
    // Creating the bridge looks nothing up. The handle stays 0 until the first call, which raises
    // the host's count from 1 to 2.
    EXPECT_EQ(again.bridgeClass, 0u);
    again.ShowBanner();
    EXPECT_EQ(host->classLookups, 2);  // a new bridge fetches them anew
}

TEST_F(SDKProxyTest, LogWithoutMessage) {
    eng::LogCapture log;
    SDKProxy::SdkLog(std::nullopt);
    EXPECT_EQ(log.lines().at(0).text, "SDK LOG Info:(null)");
}

TEST_F(SDKProxyTest, OnlyOneRewardedRequestIsPending) {
    SDKProxy& p = SDKProxy::getInstance();
    std::vector<std::string> results;
    p.ShowRewardedVideo([&](bool ok) { results.push_back(std::string("first:") + (ok ? "1" : "0")); },
                        "beeamount");
    // Dropped because the first request is still open: it makes no host call, and its callback
    // never runs, not even when the first one is answered.
    p.ShowRewardedVideo([&](bool ok) { results.push_back("second"); }, "beequality");
    EXPECT_EQ(host->calls, std::vector<std::string>{"ShowRewardedVideo(beeamount)"});
    Frames(1);
    EXPECT_TRUE(results.empty());
    Answer("_rewardVideoComplete");
    Answer("_rewardVideoError");  // a second answer for the same request
    // Opening the capture after both posts is early enough, as the messages are handled in the
    // frame below.
    eng::LogCapture log;
    Frames(1);
    EXPECT_EQ(results, std::vector<std::string>{"first:1"});
    EXPECT_FALSE(p.rewardedPending());
    EXPECT_TRUE(log.Contains("SDK LOG Info:_rewardVideoError with no rewarded video pending; ignored"));

    // Free again: the next request goes out, and an error answer gives false.
    p.ShowRewardedVideo([&](bool ok) { results.push_back(ok ? "third:1" : "third:0"); });
    Answer("_rewardVideoError");
    Frames(1);
    EXPECT_EQ(results.back(), "third:0");
    // The two calls are the first and the third request; the dropped one never went out.
    EXPECT_EQ(host->calls.size(), 2u);
}

TEST_F(SDKProxyTest, RequestFromInsideTheCallbackIsDropped) {
    SDKProxy& p = SDKProxy::getInstance();
    int inner = 0;
    // The outer request still counts as pending while its callback runs, so the inner one meets
    // the same rule as any second request and is dropped.
    p.ShowRewardedVideo([&](bool) { p.ShowRewardedVideo([&](bool) { ++inner; }, "again"); });
    Answer("_rewardVideoComplete");
    Frames(1);
    EXPECT_EQ(host->calls.size(), 1u);
    EXPECT_FALSE(p.rewardedPending());
    // Another answer shows that the inner callback was not kept for later: if it had been, it
    // would run now and raise the counter.
    Answer("_rewardVideoComplete");
    Frames(1);
    EXPECT_EQ(inner, 0);
}

TEST_F(SDKProxyTest, UnansweredRequestFailsAfter120SecondsOfRealTime) {
    SDKProxy& p = SDKProxy::getInstance();
    std::vector<bool> results;
    p.ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "OffLineReward");
    eng::Time::timeScale = 0;  // a paused game does not stop the clock of this rule
    eng::LogCapture log;
    // 119 frames of one second stay below the limit of 120; the two further ones bring the total
    // to 121 and cross it.
    Frames(119, 1.0f);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(p.rewardedPending());
    Frames(2, 1.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(p.rewardedPending());
    EXPECT_TRUE(log.Contains(
        "SDK LOG Info:rewarded video had no answer from the host in 120 s; it counts as failed"));

    // The late answer finds nothing pending; the next request reaches the host.
    Answer("_rewardVideoComplete");
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    p.ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "DoubleGold");
    EXPECT_EQ(host->calls.back(), "ShowRewardedVideo(DoubleGold)");
    Answer("_rewardVideoComplete");
    Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // 200 seconds are well past the limit, so a time-out left running would add a third result
    // here.
    Frames(200, 1.0f);  // the answered request's time-out is gone
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(SDKProxyTest, HostThatCannotBeReachedFailsTheRequestNextFrame) {
    struct Case {
        const char* name;
        bool noHost;
    };
    for (Case c : {Case{"no host at all", true}, Case{"host refuses the call", false}}) {
        SCOPED_TRACE(c.name);
        eng::World::Reset();
        if (c.noHost) {
            // No recorder is installed in this case and host is not reassigned, so the checks
            // below use the proxy's results alone.
            eng::HostBridge::Install(nullptr);
        } else {
            host = &RecordingHost::Install();
            host->failing.insert("ShowRewardedVideo");
        }
        SDKProxy& p = SDKProxy::getInstance();
        std::vector<bool> results;
        p.ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "beeamount");
        EXPECT_TRUE(results.empty());  // not from inside the request
        // The failure arrives a frame later, so a caller sees the same order as with a real
        // answer: the request returns first, then the callback runs.
        Frames(1);
        EXPECT_EQ(results, std::vector<bool>{false});
        p.ShowBanner();  // other calls just go nowhere
    }
}

TEST_F(SDKProxyTest, IdentityValuesAndBadMessages) {
    SDKProxy& p = SDKProxy::getInstance();
    eng::HostMessages::Post("SDKProxy", "GetAppName", "Meadowhive");
    eng::HostMessages::Post("SDKProxy", "GetChannel", "store");
    eng::HostMessages::Post("SDKProxy", "GetVersion", "1.2.3");
    eng::HostMessages::Post("SDKProxy", "GetUserId", "u1");
    eng::HostMessages::Post("SDKProxy", "GetUserId");  // no argument: ignored
    eng::HostMessages::Post("SDKProxy", "GetWeather", "sun");
    eng::LogCapture log;
    // The GetUserId without an argument was posted after the valid one, so the check on "u1" also
    // shows that it doesn't clear the stored value.
    Frames(1);
    EXPECT_EQ(p.AppName, "Meadowhive");
    EXPECT_EQ(p.Channel, "store");
    EXPECT_EQ(p.Version, "1.2.3");
    EXPECT_EQ(p.UserId, "u1");
    EXPECT_TRUE(log.Contains("SDKProxy.GetUserId needs an argument", true));
    EXPECT_TRUE(log.Contains("SDKProxy has no method GetWeather", true));
}

}  // namespace
