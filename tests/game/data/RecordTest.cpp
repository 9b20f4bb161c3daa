// The progress record's operations: gold and its milestones, honey grades, bees, per-island ids
// and boosters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/PlayerDataLayout.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/PlatformCues.h"
#include "platform/SendPointMsg.h"
#include "tests/support/TestWorld.h"

namespace {

using DataManagement::PlayerDataManager;

// Gives each test a new record plus a list of the platform reports raised while it runs, each
// flattened to "event|a|b" so that it can be compared as one string.
class RecordTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        AttachPlatformCues();  // the platform listener of the game scene
        // The forwarder captures this fixture, so it must not outlive it; TearDown clears it for
        // that reason.
        SendPointMsg::AddForwarder([this](const std::string& e, const std::string& a, const std::string& b) {
            reports.push_back(e + "|" + a + "|" + b);
        });
    }
    // Forwarders go first, while the reports list they write to still exists, and the base class
    // tears down the world after that.
    void TearDown() override {
        SendPointMsg::ClearForwarders();
        TestWorld::TearDown();
    }
    PlayerDataManager rec;
    std::vector<std::string> reports;
};

TEST_F(RecordTest, NewRecordHasTheDocumentedDefaults) {
    EXPECT_EQ(rec.playerName, "Name");
    EXPECT_TRUE(rec.isFirstLaunch);
    EXPECT_FLOAT_EQ(rec.offlineIncomeMultiplier, 1.0f);
    EXPECT_TRUE(rec.abVersion.empty() && rec.appVersion.empty());
    EXPECT_EQ(rec.gold, 0);
    EXPECT_EQ(rec.lastExitTime.ticks, 0);
    EXPECT_TRUE(rec.currencies.empty() && rec.bees.empty() && rec.boosters.empty());
}

TEST_F(RecordTest, ChangeGoldClampsAtZeroAndCountsOnlyEarnings) {
    struct Case {
        // Read the first row as 30 - 50 = -20, clamped to 0 gold with nothing earned. In the
        // third, 10 + 5.5 gives 15.5 gold, and only the 5.5 counts as earned, because the starting
        // gold was assigned directly.
        double start, change, gold, earned;
    } cases[] = {{30, -50, 0, 0}, {10, 0, 10, 0}, {10, 5.5, 15.5, 5.5}, {0, -1, 0, 0}};
    for (const Case& c : cases) {
        PlayerDataManager r;
        r.gold = c.start;
        int raised = 0;
        auto sub = PlayerDataManager::goldChanged.Add([&] { ++raised; });
        r.ChangeGold(c.change);
        // The event is shared by all records and the handler refers to a counter local to this
        // pass of the loop, so it has to be removed before the pass ends.
        PlayerDataManager::goldChanged.Remove(sub);
        EXPECT_EQ(r.gold, c.gold) << c.start << " + " << c.change;
        EXPECT_EQ(r.totalGoldEarned, c.earned) << c.start << " + " << c.change;
        EXPECT_EQ(raised, 1) << "goldChanged is raised for every change, even 0";
    }
}

TEST_F(RecordTest, GoldMilestonesAreReportedOnePerChange) {
    // With no milestone stored yet the first one is 100. 250 passes it, so 100 is reported and the
    // next milestone, ten times higher, is kept in the prefs as text.
    rec.ChangeGold(250);
    EXPECT_EQ(reports, std::vector<std::string>{"money|100|0"});
    EXPECT_EQ(eng::Prefs::GetString("GoldChanged"), "1000");

    rec.ChangeGold(500);  // 750: below the next milestone
    EXPECT_EQ(reports.size(), 1u);
    rec.ChangeGold(300);  // 1050
    EXPECT_EQ(reports.back(), "money|1000|0");

    // The total is now 1,000,001,050, yet this change reports only 10000 and moves the stored
    // milestone to 100000. Later milestones have to wait for later changes.
    rec.ChangeGold(1e9);  // far past several milestones: only the next one is passed
    EXPECT_EQ(reports.back(), "money|10000|0");
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(eng::Prefs::GetString("GoldChanged"), "100000");
}

TEST_F(RecordTest, UnreadableStoredMilestoneRestartsTheSeries) {
    // Text that is no number is treated like a missing milestone: the series starts at 100 again,
    // which 150 passes, and the pref is overwritten with a readable 1000.
    eng::Prefs::SetString("GoldChanged", "lots");
    rec.ChangeGold(150);
    EXPECT_EQ(reports, std::vector<std::string>{"money|100|0"});
    EXPECT_EQ(eng::Prefs::GetString("GoldChanged"), "1000");
}

// A change that would leave the ranges the record is read back with is refused and logged: nothing
// changes and no event comes. NaN in particular would pass every "can I afford it" check.
TEST_F(RecordTest, ChangesThatWouldLeaveTheRecordsRangesAreRefused) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    PlayerDataManager full;
    // Fills the grade list to its limit of 1000 entries, with ids 0 to 999 that match their
    // positions. That is why currencies[3] below is grade 3 and back() is grade 999.
    for (int i = 0; i < 1000; ++i) full.currencies.push_back({i, 1});
    // One kind of bee at its limit of 1000, so that a further Rare bee is refused while another
    // kind still has room.
    full.bees = {{BeeRarity::Rare, std::vector<int32_t>(1000, 2)}};
    struct Case {
        const char* what;
        std::function<void(PlayerDataManager&)> change;
    } cases[] = {
        {"NaN gold", [&](PlayerDataManager& r) { r.ChangeGold(nan); }},
        {"infinite gold", [&](PlayerDataManager& r) { r.ChangeGold(inf); }},
        {"minus infinite gold", [&](PlayerDataManager& r) { r.ChangeGold(-inf); }},
        {"gold past the largest number", [](PlayerDataManager& r) { r.ChangeGold(1.7e308); }},
        {"NaN honey", [&](PlayerDataManager& r) { r.ChangeCurrency(3, nan); }},
        {"infinite honey", [&](PlayerDataManager& r) { r.ChangeCurrency(0, inf); }},
        {"more honey than a grade holds", [](PlayerDataManager& r) { r.ChangeCurrency(3, 1e301); }},
        {"honey of a grade below 0", [](PlayerDataManager& r) { r.ChangeCurrency(-1, 5); }},
        {"a grade past the last", [](PlayerDataManager& r) { r.ChangeCurrency(2'000'000'000, 5); }},
        {"a 1001st grade", [](PlayerDataManager& r) { r.ChangeCurrency(5000, 5); }},
        {"NaN honey payment", [&](PlayerDataManager& r) { r.DecreaseCurrency(nan); }},
        {"negative honey payment", [](PlayerDataManager& r) { r.DecreaseCurrency(-4); }},
        {"a 1001st bee of a kind", [](PlayerDataManager& r) { r.AddBee(BeeRarity::Rare, 2); }},
        {"a bee of level 2^31-1", [](PlayerDataManager& r) { r.AddBee(BeeRarity::Common, 2147483647); }},
        {"boosters past the stock limit",
         [](PlayerDataManager& r) { r.AddBooster(BoosterType::Speed, 2147483647); }},
        {"NaN booster time", [&](PlayerDataManager& r) { r.AddBoosterTime(BoosterType::Speed, float(nan)); }},
        {"booster time past year 9999",
         [](PlayerDataManager& r) { r.AddBoosterTime(BoosterType::Speed, 1e38f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerDataManager r = full;
        // Puts gold close to the top of the double range: 1e308 + 1.7e308 is 2.7e308, beyond the
        // largest finite double of about 1.8e308, so the sum would be infinite although both parts
        // are finite.
        r.gold = 1e308;
        // The grade already holds a huge but accepted amount, so the case adding 1e301 is refused
        // for its size and not for a missing grade.
        r.currencies[3].amount = 1e300;
        // One booster in stock makes the largest int32 too much to add: 1 + 2147483647 doesn't fit
        // the type. The entry also lets the time cases run against an existing booster.
        r.boosters = {{BoosterType::Speed, 1, {}}};
        // A snapshot of the record's field data. Comparing it afterwards also catches a refused
        // change that altered some other listed field, such as the total earned.
        const auto before = DataManagement::DataManager<PlayerDataManager>::GetFieldsData(r);
        // One counter serves all four events, since a refusal must raise none of them.
        int events = 0;
        auto a = PlayerDataManager::goldChanged.Add([&] { ++events; });
        auto b = PlayerDataManager::currenciesChanged.Add([&] { ++events; });
        auto d = PlayerDataManager::beesChanged.Add([&] { ++events; });
        auto e = PlayerDataManager::boosterAdded.Add([&](BoosterType) { ++events; });
        // Created anew for each case, so a refusal logged by an earlier case can't satisfy the
        // check for this one.
        eng::LogCapture log;
        c.change(r);
        PlayerDataManager::goldChanged.Remove(a);
        PlayerDataManager::currenciesChanged.Remove(b);
        PlayerDataManager::beesChanged.Remove(d);
        PlayerDataManager::boosterAdded.Remove(e);
        EXPECT_EQ(DataManagement::DataManager<PlayerDataManager>::GetFieldsData(r), before);
        EXPECT_EQ(events, 0);
        EXPECT_TRUE(log.Contains("record: refused ", true));
    }
    // Beside the refusals, the ordinary edges still work: a full grade list takes more of a grade
    // it holds, and gold is still clamped at 0.
    PlayerDataManager r = full;
    // The list is full, but grade 999 is already in it, so no entry is added and its amount goes
    // from 1 to 3.
    r.ChangeCurrency(999, 2);
    EXPECT_EQ(r.currencies.back().amount, 3);
    // This copy of the record has 0 gold, so the result is a large negative but finite number.
    // That is clamped, unlike minus infinity, which is refused above.
    r.ChangeGold(-1e308);
    EXPECT_EQ(r.gold, 0);
}

TEST_F(RecordTest, ChangeCurrencyKeepsArrivalOrderAndDropsEmptyGrades) {
    int raised = 0;
    PlayerDataManager::currenciesChanged.Add([&] { ++raised; });
    rec.ChangeCurrency(2, 5);
    rec.ChangeCurrency(0, 1);
    // 5 - 5 leaves exactly 0, which removes grade 2 from the front of the list and leaves only {0,
    // 1}.
    rec.ChangeCurrency(2, -5);
    EXPECT_EQ(rec.currencies, (std::vector<Currency>{{0, 1}}));
    rec.ChangeCurrency(0, -3);  // below zero: removed as well
    rec.ChangeCurrency(7, -1);  // a grade taken before it arrived never stays
    EXPECT_TRUE(rec.currencies.empty());
    // Five calls, five events: the call for grade 7 raises one too, although it leaves the list as
    // it was.
    EXPECT_EQ(raised, 5);
}

TEST_F(RecordTest, DecreaseCurrencyTakesGradesInListOrder) {
    struct Case {
        // Payment follows the order of the list and not the grade number. Taking 6 from {3, 4},
        // {1, 10} uses up the 4 of grade 3, drops that entry, then takes 2 of grade 1 and leaves
        // 8.
        double take;
        std::vector<Currency> left;
    } cases[] = {
        {6, {{1, 8}}},           // all of grade 3, then 2 of grade 1
        {4, {{1, 10}}},          // exactly the first grade
        {3, {{3, 1}, {1, 10}}},  // part of the first grade only
        {20, {}},                // more than the bag holds empties it
        {0, {{3, 4}, {1, 10}}},
    };
    for (const Case& c : cases) {
        PlayerDataManager r;
        r.currencies = {{3, 4}, {1, 10}};
        int raised = 0;
        auto sub = PlayerDataManager::currenciesChanged.Add([&] { ++raised; });
        r.DecreaseCurrency(c.take);
        PlayerDataManager::currenciesChanged.Remove(sub);
        EXPECT_EQ(r.currencies, c.left) << "take " << c.take;
        // One event per payment, however many grades it touches, and also when the amount is 0.
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(RecordTest, CurrenciesCountSumsEveryGrade) {
    rec.currencies = {{0, 1.5}, {4, 2}, {2, 0.25}};
    EXPECT_DOUBLE_EQ(rec.GetCurrenciesCount(), 3.75);
    // Writing the amount directly bypasses ChangeCurrency, so the empty grade stays in the list
    // until ClearZeroCurrencies removes it. The other grades keep their order.
    rec.currencies[1].amount = 0;
    rec.ClearZeroCurrencies();
    EXPECT_EQ(rec.currencies, (std::vector<Currency>{{0, 1.5}, {2, 0.25}}));
}

TEST_F(RecordTest, BeesAreKeptPerRarityInArrivalOrder) {
    int raised = 0;
    PlayerDataManager::beesChanged.Add([&] { ++raised; });
    rec.AddBee(BeeRarity::Common, 1);
    rec.AddBee(BeeRarity::Rare, 3);
    rec.AddBee(BeeRarity::Common, 2);
    rec.AddBee(BeeRarity::Common, 1);
    ASSERT_EQ(rec.bees.size(), 2u);
    EXPECT_EQ(rec.bees[0], (BeesData{BeeRarity::Common, {1, 2, 1}}));
    // Counts single bees and not kinds: three Common and one Rare.
    EXPECT_EQ(rec.GetBeesCount(), 4);
    EXPECT_EQ(rec.GetBeesCountByRarityAndLevel(BeeRarity::Common, 1), 2);
    EXPECT_EQ(rec.GetBeesCountByRarityAndLevel(BeeRarity::Epic, 1), 0);
    // The second argument is an upper bound that the search starts from. With levels {1, 2, 1} a
    // bound of 5 gives 1, a bound of 0 stays 0, and a rarity without an entry returns the bound
    // itself, here 7.
    EXPECT_EQ(rec.GetMinLevelByRarity(BeeRarity::Common, 5), 1);
    EXPECT_EQ(rec.GetMinLevelByRarity(BeeRarity::Common, 0), 0);
    EXPECT_EQ(rec.GetMinLevelByRarity(BeeRarity::Epic, 7), 7);

    rec.RemoveBee(BeeRarity::Common, 9);  // not held: nothing changes, the event still comes
    rec.RemoveBee(BeeRarity::Epic, 1);
    EXPECT_EQ(rec.bees[0].levels, (std::vector<int32_t>{1, 2, 1}));
    rec.RemoveBee(BeeRarity::Common, 1);  // the first occurrence goes
    EXPECT_EQ(rec.bees[0].levels, (std::vector<int32_t>{2, 1}));
    rec.RemoveBee(BeeRarity::Rare, 3);
    EXPECT_EQ(rec.bees[1], (BeesData{BeeRarity::Rare, {}})) << "an emptied rarity keeps its entry";
    // Four additions and four removals, where the two removals that found no bee count as well.
    EXPECT_EQ(raised, 8);
}

TEST_F(RecordTest, UsedObjectIdsAreUniqueAndClearedTogether) {
    // Pointers to members let one loop check the three id lists, which are expected to behave
    // alike. A new kind of used id needs only another row here.
    struct Kind {
        void (PlayerDataManager::*add)(int);
        bool (PlayerDataManager::*find)(int) const;
        std::vector<int32_t> PlayerDataManager::*list;
    } kinds[] = {
        {&PlayerDataManager::AddTamedID, &PlayerDataManager::FindTamedID, &PlayerDataManager::tamedIDs},
        {&PlayerDataManager::AddMergeID, &PlayerDataManager::FindMergeID, &PlayerDataManager::mergeIDs},
        {&PlayerDataManager::AddChestID, &PlayerDataManager::FindChestID, &PlayerDataManager::chestIDs},
    };
    for (const Kind& k : kinds) {
        (rec.*k.add)(4);
        (rec.*k.add)(9);
        (rec.*k.add)(4);
        // The second 4 is ignored and the first keeps its place, so the list is {4, 9} and not {4,
        // 9, 4} or {9, 4}.
        EXPECT_EQ(rec.*k.list, (std::vector<int32_t>{4, 9}));
        EXPECT_TRUE((rec.*k.find)(9));
        EXPECT_FALSE((rec.*k.find)(5));
    }
    EXPECT_FALSE(rec.FindTamedID(-1));
    rec.respawns = {{3, eng::DateTime{50}}, {8, eng::DateTime{70}}};
    // The lookup goes by id and not by position: the list has only two entries, and 8 finds the
    // second. The result must be checked before use, because an unknown id such as 4 gives null.
    ASSERT_NE(rec.GetRespawnID(8), nullptr);
    EXPECT_EQ(rec.GetRespawnID(8)->respawnTime.ticks, 70);
    EXPECT_EQ(rec.GetRespawnID(4), nullptr);

    // One call empties the three id lists and the respawn times as well.
    rec.ClearUsedObjectsIDs();
    for (const Kind& k : kinds) EXPECT_TRUE((rec.*k.list).empty());
    EXPECT_TRUE(rec.respawns.empty());
}

TEST_F(RecordTest, BoosterStockPerType) {
    std::vector<BoosterType> added;
    PlayerDataManager::boosterAdded.Add([&](BoosterType t) { added.push_back(t); });
    // The returned reference is read before another type is added, because a new entry can move
    // the list's storage and leave the reference dangling.
    BoosterData& speed = rec.AddBooster(BoosterType::Speed, 2);
    EXPECT_EQ(speed.count, 2);
    EXPECT_EQ(speed.estimatedTime.ticks, 0);
    rec.AddBooster(BoosterType::Power, 1);
    rec.AddBooster(BoosterType::Speed, 3);
    EXPECT_EQ(rec.boosters.size(), 2u);
    EXPECT_EQ(added, (std::vector<BoosterType>{BoosterType::Speed, BoosterType::Power, BoosterType::Speed}));
    EXPECT_EQ(rec.GetBoosterCount(BoosterType::Speed), 5);
    // 5 Speed and 1 Power. The second Speed call added to the existing entry, 2 + 3, so there are
    // two entries after three calls.
    EXPECT_EQ(rec.GetAllBoosterCount(), 6);

    rec.RemoveBooster(BoosterType::Power, 1);  // no event
    EXPECT_EQ(rec.GetBoosterCount(BoosterType::Power), 0);
    EXPECT_EQ(added.size(), 3u);
    rec.RemoveBooster(BoosterType::Speed,
                      6);  // more than the stock: refused, a stored record never goes below 0
    EXPECT_EQ(rec.GetBoosterCount(BoosterType::Speed), 5);

    PlayerDataManager other;
    other.RemoveBooster(BoosterType::Speed, 1);  // no entry: nothing
    EXPECT_TRUE(other.boosters.empty());
    EXPECT_EQ(other.GetBoosterCount(BoosterType::Speed), 0);
    EXPECT_EQ(other.GetBooster(BoosterType::Power), nullptr);
}

TEST_F(RecordTest, AddBoosterReturnsItsEntryEvenWhenASubscriberAddsAnother) {
    // The returned entry must be the live one, even if the list grew inside the event.
    PlayerDataManager::boosterAdded.Add([this](BoosterType t) {
        // The inner AddBooster raises the same event again, this time with Power. The check on the
        // type is what ends the recursion.
        if (t == BoosterType::Speed) rec.AddBooster(BoosterType::Power, 1);
    });
    BoosterData& entry = rec.AddBooster(BoosterType::Speed, 1);
    // Writes through the returned reference and reads back through the record: 1 + 10 = 11. A
    // reference to a copy, or to storage the list has since left, would not show up in the count.
    entry.count += 10;
    EXPECT_EQ(rec.GetBoosterCount(BoosterType::Speed), 11);
}

TEST_F(RecordTest, RandomAvailableBoosterPicksOnlyStockedTypesAndBothOfThem) {
    // With no booster in stock the result is null, so callers must test it. The loops below follow
    // the pointer directly because Power stays stocked.
    EXPECT_EQ(rec.GetRandomAvailableBooster(), nullptr);
    // Speed has an entry but a stock of 0, so having an entry is not enough to be picked.
    rec.boosters = {{BoosterType::Speed, 0, {}}, {BoosterType::Power, 2, {}}};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rec.GetRandomAvailableBooster()->boosterType, BoosterType::Power);
    rec.boosters[0].count = 1;
    std::set<BoosterType> seen;
    // If both types are equally likely, 100 draws miss one of them about once in 2^99 runs, so a
    // failure here points at the choice and not at bad luck.
    for (int i = 0; i < 100; ++i) seen.insert(rec.GetRandomAvailableBooster()->boosterType);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(RecordTest, AddBoosterTimeExtendsARunningBoosterAndRestartsAnExpiredOne) {
    // The expected ends are counted from this one reading, so the exact comparison below relies on
    // the clock giving the same time inside AddBoosterTime.
    const eng::DateTime now = eng::Clock::UtcNow();
    struct Case {
        const char* what;
        bool hasEntry;
        eng::DateTime end;  // of the existing entry
        // The added time starts from the later of now and the old end. A booster with 30 s left
        // ends at 30 + 60 = 90, while one that ended 3600 s ago ends at 60 and not at -3540.
        double expected;    // end after adding 60 s, seconds from now
    } cases[] = {
        {"running", true, now.AddSeconds(30), 90},
        {"ended an hour ago", true, now.AddSeconds(-3600), 60},
        {"never run", true, eng::DateTime{}, 60},
        {"no entry", false, {}, 60},
    };
    for (const Case& c : cases) {
        PlayerDataManager r;
        if (c.hasEntry) r.boosters.push_back({BoosterType::Power, 1, c.end});
        int raised = 0;
        auto sub = PlayerDataManager::boosterAdded.Add([&](BoosterType) { ++raised; });
        r.AddBoosterTime(BoosterType::Power, 60);
        PlayerDataManager::boosterAdded.Remove(sub);
        ASSERT_NE(r.GetBooster(BoosterType::Power), nullptr) << c.what;
        EXPECT_DOUBLE_EQ(r.GetBooster(BoosterType::Power)->estimatedTime.SecondsSince(now), c.expected)
            << c.what;
        // boosterAdded comes only when AddBoosterTime has to create the entry; extending or
        // restarting an existing one raises nothing.
        EXPECT_EQ(raised, c.hasEntry ? 0 : 1) << c.what;
    }
}

}  // namespace
