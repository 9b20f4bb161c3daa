// The game manager's handlers, its first-frame subscriptions and the minute clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "balance/BalanceFormulae.h"
#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "bees/Bee.h"
#include "buildings/BuildingWildBeeHive.h"
#include "buildings/HireBeeButton.h"
#include "buildings/NextLevelButton.h"
#include "buildings/PlayerBase.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "island/LevelManager.h"
#include "platform/PlatformCues.h"
#include "platform/SendPointMsg.h"
#include "player/HoneyBag.h"
#include "player/HoneyCollector.h"
#include "player/Player.h"
#include "tests/support/StoredFiles.h"
#include "tests/support/TestWorld.h"

namespace {

// Reads the bag level from the record at each call, so a bag purchase changes the result at once:
// 60 at level 0, 70 at level 1.
class Capacity : public BalanceFormulae {
  public:
    double GetValue() const override { return 60 + 10 * Record().bagLevel; }
};

// Sets up the least the handlers need: one bee kind, a bag capacity and a keeper with a bag. The
// game manager subscribes in its first frame, so tests call Frames(1) before raising events.
// Reports to the platform are collected by name in the order they arrive.
class Manager : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        AttachPlatformCues();  // the platform listener of the game scene
        SendPointMsg::AddForwarder(
            [this](const std::string& e, const std::string&, const std::string&) { reports.push_back(e); });
        SettingsManager::Instance().playerBagCapacity = std::make_shared<Capacity>();
        eng::Templates::Register("TestBee", [](eng::Object& o) { o.AddComponent<Bee>(); });
        // The middle value must match the template name registered above, since hiring a bee makes
        // it from that template.
        DataManager::Instance().beeTypesData = {{BeeRarity::Common, "TestBee", 1}};
        DataManager::Instance().beeLevelsData = {{BeeRarity::Common, 0, eng::vec4(1), ""}};
        eng::BuildScope build;
        eng::Object& k = eng::CreateObject("Keeper");
        keeper = &k.AddComponent<Player>();
        keeper->honeyBag = &eng::CreateObject("Bag", &k.transform).AddComponent<HoneyBag>();
        gm = &GameManager::Instance();
    }
    void TearDown() override {
        // The forwarder captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        SendPointMsg::ClearForwarders();
        TestWorld::TearDown();
    }
    int Reports(const std::string& e) const { return int(std::count(reports.begin(), reports.end(), e)); }

    Player* keeper;
    GameManager* gm;
    std::vector<std::string> reports;
};

TEST_F(Manager, EventsBeforeTheFirstFrameAreNotHandled) {
    // This click is lost, not kept for later: after the second one the weapon level is 1, not 2.
    UpgradeWeaponButton::clicked.Invoke();
    EXPECT_EQ(Record().weaponLevel, 0);
    Frames(1);
    UpgradeWeaponButton::clicked.Invoke();
    EXPECT_EQ(Record().weaponLevel, 1);
}

TEST_F(Manager, HirePointsGrowWithTheSquareOfTheLevel) {
    Frames(1);
    struct Case {
        int level;
        int64_t points;
    } cases[] = {{0, 1}, {-1, 1}, {1, 4}, {3, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Points start from zero in each case so that the expected value is one hire's worth; the
        // hire count keeps growing and is compared with its value before the click.
        Record().hireBeePoints = 0;
        int hired = Record().hiredBeesCount;
        std::vector<std::string> order;
        GameManager::beeSpawned.Add(*gm, [&](Bee&) { order.push_back("spawned"); });
        GameManager::beeHired.Add(*gm, [&] { order.push_back("hired"); });
        GameManager::beesAmountUpgrade.Add(*gm, [&] { order.push_back("amount"); });
        HireBeeButton::clicked.Invoke(c.level);
        EXPECT_EQ(Record().hireBeePoints, c.points);
        EXPECT_EQ(Record().hiredBeesCount, hired + 1);
        EXPECT_EQ(order, (std::vector<std::string>{"spawned", "hired", "amount"}));
        // The listeners hold references to this pass's own list, so they must be gone before it
        // is, or the next hire would write to a dead object.
        GameManager::beeSpawned.Clear();
        GameManager::beeHired.Clear();
        GameManager::beesAmountUpgrade.Clear();
    }
    EXPECT_EQ(keeper->bees.size(), 4u) << "roster and record grow together";
    EXPECT_EQ(Record().GetBeesCount(), 4);
}

TEST_F(Manager, UpgradesRaiseTheirLevelAndRefreshTheKeeper) {
    Frames(1);
    int bagEvents = 0;
    GameManager::bagUpgraded.Add([&] { ++bagEvents; });
    UpgradeHoneyBagButton::clicked.Invoke();
    EXPECT_EQ(Record().bagLevel, 1);
    // The bag's stored capacity is brought up to date by the purchase itself: 60 + 10 * 1 = 70.
    EXPECT_DOUBLE_EQ(keeper->honeyBag->capacity, 70);
    EXPECT_EQ(bagEvents, 1);
}

TEST_F(Manager, CollectedHoneyGoesToTheBagAndGoldToTheGold) {
    Frames(1);
    // The first argument is the honey kind, with -1 standing for gold; the second is the amount.
    HoneyCollector::honeyCollected.Invoke(2, 15);
    HoneyCollector::honeyCollected.Invoke(-1, 40);
    // The bag holds 60 at level 0 and already has 15, so 45 of the 100 fit. Gold takes no room in
    // it.
    HoneyCollector::honeyCollected.Invoke(2, 100);  // cut to the free space
    EXPECT_DOUBLE_EQ(Record().gold, 40);
    ASSERT_EQ(Record().currencies.size(), 1u);
    EXPECT_DOUBLE_EQ(Record().currencies[0].amount, 60);
    // Two honey pickups give one report, because the first one sets a flag in the preferences.
    EXPECT_EQ(Reports("pickhoney"), 1) << "reported once per installation";
    EXPECT_EQ(eng::Prefs::GetInt(GameManager::kHaveCollectedHoneyKey), 1);
}

TEST_F(Manager, EnteringTheBaseSaves) {
    Frames(1);
    Record().gold = 1234;
    // Has to exist before the event, since it catches messages logged during its lifetime.
    eng::LogCapture log;
    PlayerBase& base = eng::CreateObject("Base").AddComponent<PlayerBase>();
    PlayerBase::baseEntered.Invoke(base);
    EXPECT_TRUE(log.Contains("saved"));
    EXPECT_EQ(Reports("loading_step2"), 1);
    // Drops the record in memory, so the next access has to load what was saved.
    PlayerDataManager::Forget();
    EXPECT_DOUBLE_EQ(Record().gold, 1234) << "read back from the file";
}

// A purchase, a chest, a taming or a merge reaches the device at the next frame, or a second after
// the save before it (a burst is one save); earning gold alone asks for none.
TEST_F(Manager, ChangesThatMatterAreSavedSoonAtMostOnceASecond) {
    using stored_files::Stored;
    Frames(1);
    auto playFor = [&](double seconds) { Frames(int(seconds * 60)); };
    Record().ChangeGold(100);
    playFor(2);
    EXPECT_FALSE(PlayerDataManager::Exists()) << "earned gold waits for the next save";
    Record().ChangeGold(-30);  // a purchase
    Record().AddChestID(5);    // a chest, in the same moment
    Frames(1);
    ASSERT_TRUE(PlayerDataManager::Exists());
    EXPECT_EQ(Stored().gold, 70);
    EXPECT_EQ(Stored().chestIDs, std::vector<int32_t>{5});
    Record().AddTamedID(9);  // right after that save: this one waits out its second
    // Half a second after the last save the change must still be waiting; at 1.2 s in total,
    // below, it must be stored.
    playFor(0.5);
    EXPECT_EQ(Stored().tamedIDs, std::vector<int32_t>{});
    playFor(0.7);
    EXPECT_EQ(Stored().tamedIDs, std::vector<int32_t>{9});
}

TEST_F(Manager, OneMinuteEventForSeveralMinutesInOneFrame) {
    std::vector<int64_t> minutes;
    GameManager::newMinuteInGame.Add([&](int64_t m) { minutes.push_back(m); });
    // Set before Initialize, which starts the minute clock from the recorded time.
    Record().totalPlayTime = 50;
    gm->Initialize();
    // Raises the cap on a single frame's time, so that the 75 s frame counts in full.
    eng::Time::maximumDeltaTime = 1000;
    Frames(1, 75);  // 125 s: minutes 1 and 2 pass at once
    EXPECT_EQ(minutes, std::vector<int64_t>{2});
    // 135 s of play is still minute 2, so no further event is due.
    Frames(1, 10);
    EXPECT_EQ(minutes.size(), 1u);
}

TEST_F(Manager, CompletingAnIslandAdvancesTheRecord) {
    Level& level = eng::CreateObject("Island").AddComponent<Level>();
    // Completing the island adds this to the total difficulty: 10 + 3 = 13 in each case.
    level.difficult = 3;
    Frames(1);
    struct Case {
        int levelNumber;
        bool bonus;
        bool bonusAfter;
    } cases[] = {
        {1, false, false},  // too early for a bonus island
        {4, false, true},   // rolled (the designed chance always succeeds)
        {5, true, false},   // a bonus island clears the flag without a new roll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNumber);
        auto& r = Record();
        r.levelNumber = c.levelNumber;
        r.isBonusLevel = c.bonus;
        r.totalDifficulty = 10;
        r.hasTeleportArtifact = false;
        // Tamed ids belong to one island, so the list must be empty once the record moves on.
        r.AddTamedID(7);
        LevelManager::Instance().currentLevel = &level;
        NextLevelButton::clicked.Invoke();
        EXPECT_EQ(r.levelNumber, c.levelNumber + 1);
        EXPECT_EQ(r.isBonusLevel, c.bonusAfter);
        EXPECT_EQ(r.totalDifficulty, 13);
        EXPECT_TRUE(r.hasTeleportArtifact);
        EXPECT_FALSE(r.FindTamedID(7));
    }
    NextLevelButtonHoney::clicked.Invoke();  // the honey button takes the same path
    // The last case left the record on level 6, and this click makes it 7.
    EXPECT_EQ(Record().levelNumber, 7);
}

}  // namespace

namespace {

TEST_F(Manager, AWildHiveMergeTakesItsBeesAndGivesOneOfTheNextLevel) {
    Frames(1);
    // Four level-0 bees against a need of three, so the first merge leaves one over for the
    // second.
    for (int i = 0; i < 4; ++i) HireBeeButton::clicked.Invoke(0);
    BuildingWildBeeHive& hive = eng::CreateObject("Hive").AddComponent<BuildingWildBeeHive>();
    hive.mergeID = 42;
    hive.requirementLevel = 0;
    hive.requirementBeesCount = 3;
    hive.resultLevel = 1;
    for (int merge = 1; merge <= 2; ++merge) {
        // The handler does not count the bees first: the second merge takes the single one left
        // and still gives a level-1 bee and another 0.05 on the offline multiplier, 1.05 and then
        // 1.10.
        BuildingWildBeeHive::clicked.Invoke(hive);
        EXPECT_FLOAT_EQ(Record().offlineIncomeMultiplier, 1.0f + 0.05f * merge);
    }
    EXPECT_TRUE(Record().FindMergeID(42));
    // The first merge took three of the four level-0 bees; the second found only one left.
    EXPECT_EQ(Record().GetBeesCountByRarityAndLevel(BeeRarity::Common, 0), 0);
    EXPECT_EQ(Record().GetBeesCountByRarityAndLevel(BeeRarity::Common, 1), 2);
    EXPECT_EQ(keeper->bees.size(), 2u) << "roster and record stay equal";
}

}  // namespace
