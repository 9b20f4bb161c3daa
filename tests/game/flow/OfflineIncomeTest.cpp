#include <gtest/gtest.h>

#include "balance/Content.h"
#include "content/ApplyContent.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "platform/PlatformCues.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestWorld.h"
#include "ui/OfflineIncomeWindow.h"
#include "ui/UIManager.h"

using namespace eng;

namespace {

class OfflineIncome : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        AttachPlatformCues();   // the platform listener of the game scene
        UIManager::Instance();  // the interface listener of the game scene
        PlayerDataManager::Clear();
        ApplyContent();
        gm = &GameManager::Instance();
        cost = DataManager::Instance().GetChangeLevelCost();
    }
    // Leaves, stays away `seconds`, comes back; returns the amount offered (0: no window).
    double AwayFor(double seconds) {
        gm->OnApplicationFocus(false);
        Clock::Advance(seconds);
        gm->OnApplicationFocus(true);
        auto* w = UIManager::Instance().GetWindow<OfflineIncomeWindow>();
        return w && w->isShown() ? w->earnedGold : 0;
    }
    GameManager* gm = nullptr;
    double cost = 0;
};

TEST_F(OfflineIncome, PaysInProportionUpToThreeHours) {
    Record().isFirstLaunch = false;
    Record().hireBeePoints = 1;
    struct Case {
        double seconds, share;
    };
    for (const Case& c : {Case{180, 0}, Case{181, 181.0 / 10800}, Case{10800, 1}, Case{100000, 1}})
        EXPECT_NEAR(AwayFor(c.seconds), c.share * cost * 0.5, 1e-9) << c.seconds;
}

TEST_F(OfflineIncome, NothingBeforeTheFirstHireOrOnTheFirstFocusOfANewRecord) {
    gm->OnApplicationFocus(true);  // first focus of a new record: only starts the clock
    EXPECT_FALSE(Record().isFirstLaunch);
    EXPECT_EQ(AwayFor(20000), 0);  // never hired
    Record().hireBeePoints = 1;
    EXPECT_GT(AwayFor(20000), 0);
}

TEST_F(OfflineIncome, LeavingStampsTheTimesAndSaves) {
    Record().isFirstLaunch = false;
    Record().gold = 42;
    DateTime before = Clock::UtcNow();
    gm->OnApplicationFocus(false);
    EXPECT_EQ(Record().lastExitTime, before);
    EXPECT_TRUE(PlayerDataManager::Exists());
    PlayerDataManager::Load();
    EXPECT_EQ(Record().gold, 42);
}

TEST_F(OfflineIncome, TakingOrDoublingPaysOnce) {
    Record().isFirstLaunch = false;
    Record().hireBeePoints = 1;
    double offered = AwayFor(10800);
    auto* w = UIManager::Instance().GetWindow<OfflineIncomeWindow>();
    ASSERT_NE(w, nullptr);
    w->OnButtonClicked();
    EXPECT_DOUBLE_EQ(Record().gold, offered);
    EXPECT_FALSE(w->isShown());
}

// A time away is offered once. A game killed after the offer (the window open, or later in play)
// never left by a focus loss: the next start offers only the time since that offer.
TEST_F(OfflineIncome, ACrashAfterTheOfferNeverOffersTheSameTimeAgain) {
    Record().isFirstLaunch = false;
    Record().hireBeePoints = 1;
    ASSERT_GT(AwayFor(10800), 0);
    std::vector<double> offers;
    auto sub = GameManager::offlineIncomeOffered.Add([&](double gold) { offers.push_back(gold); });
    for (double seconds : {60.0, 3600.0}) {
        PlayerDataManager::Forget();  // killed: nothing saved after the offer's own save
        Clock::Advance(seconds);
        gm->OnApplicationFocus(true);  // the next start
    }
    GameManager::offlineIncomeOffered.Remove(sub);
    ASSERT_EQ(offers.size(), 1u) << "a minute after the offer nothing is due";
    EXPECT_NEAR(offers[0], cost * 0.5 * 3600 / 10800, 1e-9) << "the hour since the last start, not three more";
}

// What the host hears around the offer: the banner makes room for the native placement while the
// window is up, and on closing the native goes, an interstitial is asked for and the banner that
// Show hid comes back ("ReshowBanner", not a fresh banner request).
TEST_F(OfflineIncome, TheWindowsHostCallsComeInOrder) {
    RecordingHost& host = RecordingHost::Install();
    Record().isFirstLaunch = false;
    Record().hireBeePoints = 1;
    Frames(1);  // the game manager's first frame asks for the banner
    host.calls.clear();
    ASSERT_GT(AwayFor(10800), 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"HideBanner()", "showNative()"}));
    host.calls.clear();
    UIManager::Instance().GetWindow<OfflineIncomeWindow>()->OnButtonClicked();
    Frames(120);  // the interstitial follows half a second to a second and a half later
    EXPECT_EQ(host.calls, (std::vector<std::string>{"HideNative()", "ReshowBanner()", "ShowInterstitial()"}));
    eng::HostBridge::Install(nullptr);
}

}  // namespace
