/*
 * Checks how advert requests travel from the game to the host bridge, using a host that records
 * each call as text. Most requests reach the host at once, while an interstitial first runs its
 * completion callback and then waits a random delay counted in frames. A rewarded video goes the
 * other way too: the host's answer arrives as a message and ends in the caller's callback.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"
#include "platform/AdManager.h"
#include "platform/AdvManager.h"
#include "platform/SDKProxy.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestWorld.h"

namespace {

using AdvManagerTest = RecordingHostWorld;

TEST_F(AdvManagerTest, ForwardsToTheBridge) {
    AdvManager::ShowBanner();
    AdvManager::HideBanner();
    AdvManager::ShowNative();
    AdvManager::HideNative();
    AdvManager::ReShowBanner();
    bool got = false;
    AdvManager::ShowRewardedVideo([&](bool ok) { got = ok; }, "updatecountofsickle");
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"showBannerAd()", "HideBanner()", "showNative()", "HideNative()",
                                        "ReshowBanner()", "ShowRewardedVideo(updatecountofsickle)"}));
    // The host answers by object and method name. The message is handled as frames run, so one
    // frame is needed before the callback's result can be read.
    eng::HostMessages::Post("SDKProxy", "_rewardVideoComplete");
    Frames(1);
    EXPECT_TRUE(got);
}

TEST_F(AdvManagerTest, InterstitialCompletesFirstAndShowsHalfToOneAndAHalfSecondsLater) {
    // Several seeds sample the random delay, and each round resets the world and installs a new
    // host so that its call list starts empty.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        eng::World::Reset();
        host = &RecordingHost::Install();
        eng::Random::SetSeed(seed);
        int completed = 0;
        AdvManager::ShowInterstitial([&] {
            ++completed;
            EXPECT_TRUE(host->calls.empty());
        });
        EXPECT_EQ(completed, 1);
        AdvManager& a = AdvManager::getInstance();
        EXPECT_EQ(a.object().name, "AdvManager");
        EXPECT_TRUE(a.object().persistent());
        int frame = 0;
        while (host->calls.empty() && frame < 200) {
            Frames(1, 0.01f);
            ++frame;
        }
        // At 0.01 s a frame, 0.5 s is 50 frames and 1.5 s is 150; the one extra frame allows for
        // rounding in the summed time.
        EXPECT_GE(frame, 50);
        EXPECT_LE(frame, 151);
        EXPECT_EQ(host->calls, std::vector<std::string>{"ShowInterstitial()"});
    }
}

TEST_F(AdvManagerTest, OverlappingInterstitialsEachRunTheirOwnDelay) {
    AdvManager::ShowInterstitial();
    // 0.25 s is shorter than the shortest delay, so the first request is still waiting when the
    // second comes. The 3 s that follow outlast both.
    Frames(25, 0.01f);
    AdvManager::ShowInterstitial(nullptr, true, "teleport");
    Frames(300, 0.01f);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"ShowInterstitial()", "ShowInterstitial()"}));
}

TEST_F(AdvManagerTest, FullScreenVideoCompletesThenShowsAtOnce) {
    std::vector<std::string> order;
    // Storing the number of host calls at callback time proves the order: "complete:0" means the
    // host had not been asked yet.
    AdvManager::ShowFullScreenVideo(
        [&] { order.push_back("complete:" + std::to_string(host->calls.size())); });
    EXPECT_EQ(order, std::vector<std::string>{"complete:0"});
    EXPECT_EQ(host->calls, std::vector<std::string>{"ShowFullScreenVideo()"});
}

TEST(AdManagerTest, AdvertisementStubAlwaysSucceeds) {
    // This test has no fixture, so it resets the engine itself before and after.
    testing_support::ResetEngine(::testing::TempDir());
    AdManager& m = AdManager::Instance();
    m.Initialize();
    m.AfterInit();
    EXPECT_TRUE(m.ShowAdvertisement());
    eng::World::Reset();
}

}  // namespace
