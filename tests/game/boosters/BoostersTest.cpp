// Boosters: timed periods stored as end dates, multipliers on the keeper and his bees, resuming
// after a restart, pickups remembered per island and the use buttons' advertisement path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "bees/Bee.h"
#include "boosters/BoostEffect.h"
#include "boosters/BoosterKeys.h"
#include "boosters/BoostersBox.h"
#include "boosters/BoostersController.h"
#include "boosters/PickableBooster.h"
#include "content/ApplyContent.h"
#include "content/BeeTemplates.h"
#include "content/BoosterContent.h"
#include "content/GameContent.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/host/HostMessages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "island/Level.h"
#include "island/LevelManager.h"
#include "platform/PlatformCues.h"
#include "platform/SendPointMsg.h"
#include "player/BeeRoster.h"
#include "tests/support/KeeperFixture.h"
#include "tests/support/RecordingHost.h"
#include "ui/FloatingInfo.h"

namespace {

using eng::vec3;

struct Report {
    std::string evt, s1, s2;
    // Lets a whole list of reports be compared at once, so an extra report fails a test just as a
    // wrong one does.
    bool operator==(const Report&) const = default;
};

class BoostersTest : public KeeperFixture {
  protected:
    void SetUp() override {
        KeeperFixture::SetUp();
        AttachPlatformCues();  // the platform listener of the game scene
        PlayerDataManager::Clear();
        std::string error;
        ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
        ApplyContent();
        // Set after ApplyContent so that the content cannot overwrite them. The expected numbers
        // rest on both: 30 s for a used booster, and a base speed of 10 that becomes 17 while
        // speed runs.
        SettingsManager::Instance().boostersTime = 30;
        SettingsManager::Instance().basePlayerSpeed = 10;
        RegisterBeeTemplates();
        content::RegisterUiTemplates();
        content::RegisterBoosterTemplates();
        island = &eng::CreateObject("Island").AddComponent<Level>();
        LevelManager::Instance().currentLevel = island;
        MakeKeeper();
        // The controller initialises in the first frame, not here. A test can therefore prepare
        // the record first and see it picked up as after a restart.
        boosters = &keeper->object().AddComponent<BoostersController>();
        // The listeners collect events in order of arrival, so tests can check how often a period
        // started and ended.
        BoostersController::boosterActivated.Add([this](BoosterType t) { activated.push_back(t); });
        BoostersController::boosterDeactivated.Add([this](BoosterType t) { deactivated.push_back(t); });
        SendPointMsg::AddForwarder([this](const std::string& e, const std::string& a, const std::string& b) {
            reports.push_back({e, a, b});
        });
    }
    void TearDown() override {
        // The forwarder holds a pointer to this fixture and must be gone before the fixture is.
        SendPointMsg::ClearForwarders();
        KeeperFixture::TearDown();
    }
    // Frames of a second each, moving the pinned clock along with the game time.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame, so the controller compares its end dates with the
            // new time in that same frame. Frames alone lets animations run while the boosters'
            // dates stand still.
            eng::Clock::Advance(1);
            Frames(1, 1.0f);
        }
    }
    Bee& HireBee() { return *BeeRoster::AddBee(*keeper, BeeRarity::Common, 0, vec3(0)); }
    bool Active(BoosterType t) { return boosters->GetBooster(t)->isActivated; }

    Level* island = nullptr;
    BoostersController* boosters = nullptr;
    std::vector<BoosterType> activated, deactivated;
    std::vector<Report> reports;
};

TEST_F(BoostersTest, UsingAgainWhileActiveExtendsThePeriodInsteadOfRestartingIt) {
    Record().AddBooster(BoosterType::Speed, 2);
    Frames(1);  // start: the controller initialises
    eng::DateTime start = eng::Clock::UtcNow();
    boosters->UseBooster(BoosterType::Speed);
    Seconds(10);
    boosters->UseBooster(BoosterType::Speed);
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Speed), 0);
    // The second use came at 10 s and adds its 30 s to the old end: 30 + 30 = 60 s after the
    // start. A restart would end at 40 s.
    EXPECT_EQ(Record().GetBooster(BoosterType::Speed)->estimatedTime, start.AddSeconds(60));
    Seconds(49);  // 59 s after the first use
    EXPECT_TRUE(Active(BoosterType::Speed));
    EXPECT_TRUE(deactivated.empty());
    // Now 61 s after the first use, one past the end.
    Seconds(2);
    EXPECT_FALSE(Active(BoosterType::Speed));
    // An extension is announced as an activation too, but the joined period ends once.
    EXPECT_EQ(activated, (std::vector<BoosterType>{BoosterType::Speed, BoosterType::Speed}));
    EXPECT_EQ(deactivated, std::vector<BoosterType>{BoosterType::Speed});
    EXPECT_FALSE(Active(BoosterType::Power));
}

TEST_F(BoostersTest, SpeedAppliesToKeeperAndOwnedBeesAndRevertsAtTheEnd) {
    Frames(1);
    Bee& owned = HireBee();
    boosters->ActivateBooster(BoosterType::Speed, 5);
    // Hired after the activation, so it gets no bonus; it is here to see what the end of the
    // period does to such a bee.
    Bee& hiredDuring = HireBee();
    EXPECT_FLOAT_EQ(keeper->speed(), 1.5f);
    // The base speed of 10 times 1.7.
    EXPECT_FLOAT_EQ(controller->basePlayerMoveSpeed(), 17.0f);
    EXPECT_FLOAT_EQ(owned.cooldownReduction, 0.3f);
    EXPECT_FLOAT_EQ(owned.moveSpeedMultiplier, 1.4f);
    EXPECT_FLOAT_EQ(hiredDuring.moveSpeedMultiplier, 1.0f);  // until the next activation
    Seconds(6);
    EXPECT_FLOAT_EQ(keeper->speed(), 1.0f);
    EXPECT_FLOAT_EQ(controller->basePlayerMoveSpeed(), 10.0f);
    // The end must set the plain values and not undo the bonus by arithmetic. Otherwise the bee
    // hired during the period, which never had it, would end at a reduction of -0.3 and a speed of
    // 1 / 1.4.
    for (Bee* b : {&owned, &hiredDuring}) {
        EXPECT_FLOAT_EQ(b->cooldownReduction, 0.0f);
        EXPECT_FLOAT_EQ(b->moveSpeedMultiplier, 1.0f);
    }
}

TEST_F(BoostersTest, PowerGrowsTheKeeperOnceMultipliesHitsAndGatheringThenShrinksBack) {
    Frames(1);
    Bee& bee = HireBee();
    double normalGather = bee.currentGatherPower;
    // With a power of zero the later check for three times as much would pass whatever the booster
    // did.
    ASSERT_GT(normalGather, 0);
    boosters->ActivateBooster(BoosterType::Power, 5);
    boosters->ActivateBooster(BoosterType::Power, 5);  // an extension: no second growth
    // Stays at 3 after two activations, not 9; the scale likewise stops at 1.6 and not at 1.6 *
    // 1.6 = 2.56.
    EXPECT_FLOAT_EQ(keeper->damageMultiplier, 3.0f);
    EXPECT_FLOAT_EQ(controller->reach(), controller->attackRadius * 1.6f);
    EXPECT_DOUBLE_EQ(bee.currentGatherPower, normalGather * 3);
    // The pinned clock does not move here, so the growth finishes without using up the booster's
    // time.
    Frames(70);  // the 1 s growth
    EXPECT_NEAR(keeper->transform().localScale.x, 1.6f, 1e-4);
    // The two grants join to 10 s, so the eleventh second is past the end.
    Seconds(11);  // both five-second grants
    EXPECT_FALSE(Active(BoosterType::Power));
    EXPECT_FLOAT_EQ(keeper->damageMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(controller->attackRadiusMultiplier, 1.0f);
    EXPECT_DOUBLE_EQ(bee.currentGatherPower, normalGather);
    Frames(130);  // the 2 s shrink
    EXPECT_NEAR(keeper->transform().localScale.x, 1.0f, 1e-4);
}

TEST_F(BoostersTest, ResumesWithTheTimeLeftAtFocusLossNotCountingTimeClosed) {
    // Closed with 12 s of speed left, power already over; started a day later.
    PlayerDataManager& rec = Record();
    rec.lastExitTime = eng::Clock::UtcNow();
    // A count of zero makes an entry that is running but has none in stock. What is left is the
    // end date minus the exit time, 12 s.
    rec.AddBooster(BoosterType::Speed, 0).estimatedTime = rec.lastExitTime.AddSeconds(12);
    // The end lies 3 s before the exit, so nothing is left. The one still in stock must not be
    // started in its place.
    rec.AddBooster(BoosterType::Power, 1).estimatedTime = rec.lastExitTime.AddSeconds(-3);
    eng::Clock::Advance(24 * 3600);
    Frames(1);
    EXPECT_TRUE(Active(BoosterType::Speed));
    EXPECT_FALSE(Active(BoosterType::Power));
    // The end date is moved to the present time plus the 12 s. The old one passed almost a day ago
    // and would have ended the booster in the first frame.
    EXPECT_EQ(rec.GetBooster(BoosterType::Speed)->estimatedTime, eng::Clock::UtcNow().AddSeconds(12));
    EXPECT_FLOAT_EQ(controller->basePlayerMoveSpeed(), 17.0f);  // not undone by the controller's start
    Seconds(11);
    EXPECT_TRUE(Active(BoosterType::Speed));
    Seconds(2);
    EXPECT_FALSE(Active(BoosterType::Speed));
}

TEST_F(BoostersTest, TimeAwayWithinTheSameRunCounts) {
    Frames(1);
    boosters->ActivateBooster(BoosterType::Speed, 30);
    // The end date is 30 s away and the clock jumps 40. One short frame is enough to end the
    // booster, since the date decides and not the frames played.
    eng::Clock::Advance(40);  // in the background, no frames
    Frames(1);
    EXPECT_FALSE(Active(BoosterType::Speed));
}

TEST_F(BoostersTest, ParticlesPlayOnlyWhileTheirKindRuns) {
    auto& ps = eng::CreateObject("Trail", &keeper->transform()).AddComponent<eng::ParticleSystem>();
    // Otherwise the system would start by itself and the first check below would fail for a reason
    // unrelated to boosters.
    ps.playOnAwake = false;
    boosters->speedBoosterPSs.push_back(&ps);
    Frames(1);
    // The system is listed under speed, so a power booster must leave it silent.
    boosters->ActivateBooster(BoosterType::Power, 3);
    EXPECT_FALSE(ps.isPlaying());
    boosters->ActivateBooster(BoosterType::Speed, 3);
    EXPECT_TRUE(ps.isPlaying());
    // One second longer than the 3 s period.
    Seconds(4);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(BoostersTest, APulseAddsAFadingRingEveryIntervalWhileBoosting) {
    eng::Templates::Register("TestRing", [](eng::Object& o) {
        o.AddComponent<eng::RectTransform>();
        o.AddComponent<eng::Image>();
    });
    auto& pulse = eng::CreateObject("Pulse").AddComponent<BoostEffect>();
    pulse.boostTemplate = "TestRing";
    auto rings = [&pulse] {
        size_t n = 0;
        for (eng::Image* i : eng::World::Get().FindObjectsOfType<eng::Image>())
            n += i->transform().parent() == &pulse.transform();
        return n;
    };
    pulse.StartBoosting();
    pulse.StartBoosting();  // already boosting: no second routine
    Frames(15, 0.05f);      // 0.75 s
    EXPECT_EQ(rings(), 0u);
    Frames(2, 0.05f);  // 0.85 s
    // A ring is due every 0.8 s, so a second routine started by the repeated call would show as
    // two rings here.
    ASSERT_EQ(rings(), 1u);
    Frames(40, 0.05f);  // 2.85 s: rings of 1.6 and 2.4 s, the first (0.8 s) gone after its 2 s
    EXPECT_EQ(rings(), 2u);
    pulse.StopBoosting();
    // Three seconds is longer than a ring's 2 s life. Rings already made fade out, and none may
    // follow them.
    Frames(60, 0.05f);
    EXPECT_EQ(rings(), 0u);
}

// Pickups.

PickableBooster& PlacePickup(const char* templateName, vec3 at) {
    return *eng::Instantiate(templateName, at)->GetComponent<PickableBooster>();
}

TEST_F(BoostersTest, APickupGivesOneBoosterWithItsIconAndIsGoneForTheRestOfTheIsland) {
    eng::Ref<PickableBooster> pickup = &PlacePickup("BoosterPickupSpeed", vec3(10, 0, 0));
    Frames(1);
    pickup->Pick();
    pickup->Pick();  // a second arrival in the same frame gives nothing more
    // Picking takes effect at once in the record, before the object is destroyed, so the second
    // call has to be refused by the pickup itself.
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Speed), 1);
    // Pickups are remembered in the same list as chests, so their identities must not clash with
    // those of chests.
    EXPECT_TRUE(Record().FindChestID(content::kSpeedPickupID));
    FloatingInfo* info = eng::FindObjectOfType<FloatingInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->infoText->text, "+ 1");
    EXPECT_EQ(info->icon->spriteName, DataManager::Instance().rewardSprites[3]);
    // The pickup lies at height 0 and the text starts about 3 units above it; the margin leaves
    // room for its movement.
    EXPECT_NEAR(info->transform().position().y, 3.0f, 0.5f);
    Frames(1);
    EXPECT_FALSE(pickup);

    // The island starts again: the tracked pickup is removed at once, an untracked one stays.
    eng::Ref<PickableBooster> again = &PlacePickup("BoosterPickupSpeed", vec3(10, 0, 0));
    eng::Ref<PickableBooster> untracked = &PlacePickup("BoosterPickupSpeed", vec3(12, 0, 0));
    // A pickup with -1 is not tracked. It is set before the first frame, because the check against
    // the record comes at the start and the template gives both pickups the same identity.
    untracked->pickableID = -1;
    Frames(2);
    EXPECT_FALSE(again);
    EXPECT_TRUE(untracked);
    // Removing a pickup that was taken before must not give its booster again.
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Speed), 1);

    // The next island clears the identities: the pickup is back.
    Record().ClearUsedObjectsIDs();
    // The same template at the same place as before; the cleared identities are the sole reason it
    // survives its start this time.
    eng::Ref<PickableBooster> nextIsland = &PlacePickup("BoosterPickupSpeed", vec3(10, 0, 0));
    Frames(2);
    EXPECT_TRUE(nextIsland);
}

TEST_F(BoostersTest, AnAutoPickupFliesToTheKeeperOneSecondAfterHeReachedItEvenIfHeLeft) {
    PickableBooster& p = PlacePickup("BoosterPickupPower", vec3(20, 0, 0));
    eng::Ref<PickableBooster> pickup = &p;
    Frames(1);
    p.Activate(keeper->object());
    // Leaving at once must not cancel the delay that the arrival began.
    p.DeActivate(keeper->object());
    Frames(30);  // half a second
    EXPECT_FALSE(p.isPicking);
    // 65 frames in all, about 1.08 s, just past the one second delay.
    Frames(35);
    // p is a plain reference, so the object must be known to be alive before its fields are read.
    ASSERT_TRUE(pickup);
    EXPECT_TRUE(p.isPicking);
    EXPECT_FALSE(p.isOpen);  // no panel for an auto pickup
    // 20 units at 25 a second take 0.8 s, or 48 frames, so 60 leave some to spare. After this p
    // must not be used.
    Frames(60);              // 25 units a second covers the 20
    EXPECT_FALSE(pickup);
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Power), 1);
}

// The use buttons and the box.

class BoosterButtonsTest : public BoostersTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the box works with the keeper, controller and record
        // made there. The closing frame lets the new panel start before a test looks at it.
        BoostersTest::SetUp();
        host = &RecordingHost::Install();
        hud = eng::Instantiate(content::kBoostersHudTemplate);
        box = hud->GetComponentInChildren<BoostersBox>();
        Frames(1);
    }
    void TearDown() override {
        // The recording host is taken out before the base fixture is torn down, so it does not
        // stay installed for the next test.
        eng::HostBridge::Install(nullptr);
        BoostersTest::TearDown();
    }
    eng::Button& ButtonOf(BoosterType t) {
        return *(t == BoosterType::Power ? box->attackButton : box->speedButton)->GetComponent<eng::Button>();
    }
    // The player had one of the kind before and has used it: the section shows, with nothing owned.
    void ReceivedBefore(BoosterType t) {
        // Writing the preference tells nobody, so the box is asked to look again.
        eng::Prefs::SetInt(BoosterPickedKey(t), 1);
        box->CheckBoostersCount();
    }
    int Rewarded() const {
        // Matches the recorded call as a whole string, argument included; a change in how the host
        // writes its calls would make this count zero.
        return int(std::count(host->calls.begin(), host->calls.end(), "ShowRewardedVideo(null)"));
    }
    RecordingHost* host = nullptr;
    eng::Object* hud = nullptr;
    BoostersBox* box = nullptr;
};

TEST_F(BoosterButtonsTest, ASectionStaysHiddenUntilItsKindIsFirstReceived) {
    EXPECT_FALSE(box->contentSpeedBooster->activeSelf());
    EXPECT_FALSE(box->contentAttackBooster->activeSelf());
    Record().AddBooster(BoosterType::Power, 1);
    EXPECT_TRUE(box->contentAttackBooster->activeSelf());
    Record().RemoveBooster(BoosterType::Power, 1);
    // The stock is back to zero. The section must still show, because it depends on the stored
    // mark of having received one and not on the count.
    box->CheckBoostersCount();
    EXPECT_TRUE(box->contentAttackBooster->activeSelf());  // stays once received
    EXPECT_EQ(box->attackBoostersCountText->text, "0");
}

TEST_F(BoosterButtonsTest, WithNoneOwnedTheButtonOffersAnAdvertisementWhoseRewardIsNotStarted) {
    ReceivedBefore(BoosterType::Power);
    EXPECT_TRUE(box->attackButton->RVIcon->activeSelf());
    EXPECT_FALSE(box->attackButton->UseText->activeSelf());
    ButtonOf(BoosterType::Power).Click();
    // The click asks for the advertisement and gives nothing yet; the booster arrives with the
    // host's message below.
    EXPECT_EQ(Rewarded(), 1);
    eng::HostMessages::Post("SDKProxy", "_rewardVideoComplete");
    // Post puts the message in a queue and Deliver hands it over, so the reward lands here and not
    // inside the click.
    eng::HostMessages::Deliver();
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Power), 1);
    EXPECT_FALSE(Active(BoosterType::Power));
    // The key is written out in full on purpose of the check: it is stored on the player's device,
    // and a changed spelling would hide sections already earned.
    EXPECT_EQ(eng::Prefs::GetInt("HavePickdamage"), 1);
    EXPECT_TRUE(box->contentAttackBooster->activeSelf());
    EXPECT_EQ(box->attackBoostersCountText->text, "1");
    EXPECT_TRUE(box->attackButton->UseText->activeSelf());
    EXPECT_FALSE(box->attackButton->RVIcon->activeSelf());
    EXPECT_EQ(reports, (std::vector<Report>{{"superpower", "1", "0"}}));

    // Owned now: the press uses it, the countdown shows and the count drops.
    ButtonOf(BoosterType::Power).Click();
    EXPECT_TRUE(Active(BoosterType::Power));
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Power), 0);
    EXPECT_TRUE(box->attackTimer->object().activeSelf());
    // The last one has just been used, so the button offers an advertisement again even while the
    // booster runs.
    EXPECT_TRUE(box->attackButton->RVIcon->activeSelf());
    EXPECT_EQ(Rewarded(), 1);  // no second advertisement
    Seconds(1);
    // One of the 30 s set in the fixture has passed.
    EXPECT_EQ(box->attackTimer->timeText->text, "00:29");
    // 32 s in all, past the end of the period, so the countdown must be hidden again.
    Seconds(31);
    EXPECT_FALSE(box->attackTimer->object().activeSelf());
}

TEST_F(BoosterButtonsTest, AFailedAdvertisementAddsNothingAndIsReported) {
    ReceivedBefore(BoosterType::Speed);
    ButtonOf(BoosterType::Speed).Click();
    eng::HostMessages::Post("SDKProxy", "_rewardVideoError");
    eng::HostMessages::Deliver();
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Speed), 0);
    // The first value after the name is 0 where a completed advertisement reports 1. A failure is
    // reported as well, not passed over.
    EXPECT_EQ(reports, (std::vector<Report>{{"superspeed", "0", "0"}}));
}

TEST_F(BoosterButtonsTest, APickedSpeedBoosterShowsTheSpeedSectionWithCountOne) {
    eng::Instantiate("BoosterPickupSpeed", vec3(5, 0, 0))->GetComponent<PickableBooster>()->Pick();
    // No frame has run since the pick, so the box must react to the record's change itself. The
    // power section stays hidden, as the mark is kept for each kind apart.
    EXPECT_TRUE(box->contentSpeedBooster->activeSelf());
    EXPECT_EQ(box->speedBoostersCountText->text, "1");
    EXPECT_FALSE(box->contentAttackBooster->activeSelf());
}

}  // namespace
