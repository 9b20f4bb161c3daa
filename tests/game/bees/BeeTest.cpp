/*
 * Exercises bee levels, gathering, merging and taming on a small world that the fixture builds
 * from the real content directory, with one island and one keeper. Bees enter through BeeRoster or
 * through the tamer, and the tests then compare two views of the same facts: the live objects in
 * the keeper's roster and the level lists in the saved record. The island's hire level is shared
 * state that merging and bee strength depend on, so the tests set it before they spawn or merge.
 * Destruction and start-up work need a frame to pass, which is why some checks come after Frames.
 */
#include <gtest/gtest.h>

#include "balance/Content.h"
#include "bees/Bee.h"
#include "bees/BeeSpawner.h"
#include "content/ApplyContent.h"
#include "content/BeeTemplates.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "island/LevelManager.h"
#include "player/BeeRoster.h"
#include "player/BeeTamer.h"
#include "player/Player.h"
#include "tests/support/TestWorld.h"
#include "world/Flower.h"

using namespace eng;

namespace {

class Bees : public testing_support::TestWorld {
  protected:
    // Content is loaded before it is applied, and the Common gather power is read last because it
    // comes out of the applied data. A failed load stops the set-up here, so no test runs on
    // half-filled tables.
    void SetUp() override {
        TestWorld::SetUp();
        PlayerDataManager::Clear();
        std::string error;
        ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
        ApplyContent();
        RegisterBeeTemplates();
        island = &CreateObject("Island").AddComponent<Level>();
        LevelManager::Instance().currentLevel = island;
        keeper = &CreateObject("Keeper").AddComponent<Player>();
        p = DataManager::Instance().GetBeeDataByType(BeeRarity::Common).baseGatherPower;
    }
    Bee& Spawn(BeeRarity kind, int level) { return *BeeRoster::AddBee(*keeper, kind, level, vec3(0)); }
    // The record's level list of a kind, as the roster must mirror it.
    std::vector<int> RosterLevels(BeeRarity kind) const {
        // The cast skips roster entries that are not a Bee. Levels come out in roster order, so
        // comparing this list with the record checks the order as well as the values.
        std::vector<int> out;
        for (auto& r : keeper->bees)
            if (auto* b = dynamic_cast<Bee*>(r.get()); b && b->beeType == kind) out.push_back(b->level);
        return out;
    }
    std::vector<int> RecordLevels(BeeRarity kind) const {
        for (auto& e : Record().bees)
            if (e.beeType == kind) return {e.levels.begin(), e.levels.end()};
        // A kind without an entry gives an empty list, which equals what RosterLevels returns when
        // the keeper has no such bee.
        return {};
    }
    Level* island = nullptr;
    Player* keeper = nullptr;
    double p = 0;
};

TEST_F(Bees, LookAndPowerFollowLevelAndHireLevel) {
    struct Case {
        BeeRarity kind;
        int level, hire;
        float scale;
        double powerOfP;  // basePower in units of the rarity's base gather power
    };
    const double rareP = DataManager::Instance().GetBeeDataByType(BeeRarity::Rare).baseGatherPower;
    // At level 5 with hire level 3 the Common square is (5 - 3 + 1)^2 = 9. For the Rare row the
    // same square would be (2 - 3 + 1)^2 = 0, yet 3 times the Rare base is expected, so that row
    // pins a result the square does not give.
    for (const Case& c : {Case{BeeRarity::Common, 3, 3, 1.0f, 1}, Case{BeeRarity::Common, 5, 3, 2.0f, 9},
                          Case{BeeRarity::Common, 1, 3, 1.0f, 1}, Case{BeeRarity::Rare, 2, 3, 1.0f, 3}}) {
        island->hireBeeLevel = c.hire;
        Bee& b = Spawn(c.kind, c.level);
        double base = c.kind == BeeRarity::Common ? p : rareP;
        EXPECT_FLOAT_EQ(b.transform().localScale.x, c.scale) << c.level;
        // Below the hire level the square keeps the power positive: (1 - 3 + 1)^2 = 1.
        EXPECT_DOUBLE_EQ(b.basePower(), base * c.powerOfP) << c.level;
    }
}

TEST_F(Bees, PecksNeverComeFasterThanEveryFifthOfASecond) {
    Bee& b = Spawn(BeeRarity::Common, 0);
    b.owner.reset();  // nothing steers it: it stays at its destination and pecks its flower
    b.transform().SetPosition(vec3(0));
    auto& f = CreateObject("Flower").AddComponent<Flower>();
    Frames(1);  // the flower takes its designed values at Start
    // Set after the first frame, since Start would overwrite it, and large enough that the flower
    // lasts through the whole run.
    f.HP = 1e9;
    b.gatheredFlower = &f;
    b.cooldownReduction = 0.9f;
    int pecks = 0;
    b.gather.Add([&] { ++pecks; });
    for (int i = 0; i < 200; ++i) World::Get().Frame(0.01f);  // 2 s
    // The first peck waits out the initial 0.5 s, then one every 0.2 s (not 0.1 s): 8 in 2 s.
    EXPECT_GE(pecks, 7);
    // Pecks fall near 0.5, 0.7 and so on up to 1.9 s, which makes 8. One either way is allowed for
    // rounding over 200 small steps; an interval of 0.1 s would give about 16 and fail.
    EXPECT_LE(pecks, 9);
}

TEST_F(Bees, HireLevelMergeTurnsEveryThreeIntoOneRoundingUp) {
    struct Case {
        int bees;
        int expectedNew;
    };
    // The expected count is the number of bees divided by three, rounded up: 7 gives 3, while 1
    // and 2 still give 1, so a leftover bee is raised and not lost.
    for (const Case& c : {Case{7, 3}, Case{2, 1}, Case{1, 1}, Case{3, 1}}) {
        // Each case ends by resetting the world, so the island and keeper pointers have to be made
        // anew here. In the first pass this repeats the fixture's own set-up.
        SetUp();
        island->hireBeeLevel = 1;
        for (int i = 0; i < c.bees; ++i) Spawn(BeeRarity::Common, 1);
        Spawn(BeeRarity::Rare, 1);    // other kinds stay
        Spawn(BeeRarity::Common, 4);  // other levels stay
        // The bees must exist at level 1 before the hire level rises, because the merge is about
        // bees left below the new level.
        island->hireBeeLevel = 2;
        BeeRoster::UpdatePlayersBees(*keeper);
        EXPECT_EQ(BeeRoster::Count(*keeper, 1, BeeRarity::Common), 0) << c.bees;
        EXPECT_EQ(BeeRoster::Count(*keeper, 2, BeeRarity::Common), c.expectedNew) << c.bees;
        EXPECT_EQ(BeeRoster::Count(*keeper, 4, BeeRarity::Common), 1) << c.bees;
        EXPECT_EQ(RosterLevels(BeeRarity::Common), RecordLevels(BeeRarity::Common)) << c.bees;
        EXPECT_EQ(RosterLevels(BeeRarity::Rare), RecordLevels(BeeRarity::Rare)) << c.bees;
        World::Reset();
    }
}

TEST_F(Bees, TheFourthTamedBeeMergesTheThreeOlderOnes) {
    for (int i = 0; i < 3; ++i) Spawn(BeeRarity::Rare, 2);
    Spawn(BeeRarity::Epic, 2);  // another kind never joins the merge
    // Index 2 is the third Rare bee, as the Epic one was added after it. With this bee set aside
    // just two others remain, one short of a merge, so the count stays at 3.
    Bee& third = *dynamic_cast<Bee*>(keeper->bees[2].get());
    BeeRoster::TryMergeTamedBees(*keeper, third);
    EXPECT_EQ(BeeRoster::Count(*keeper, 2, BeeRarity::Rare), 3);
    Bee& fourth = Spawn(BeeRarity::Rare, 2);
    Ref<Bee> kept = &fourth;
    BeeRoster::TryMergeTamedBees(*keeper, fourth);
    // The fourth bee keeps level 2 and the three older ones become a single level 3 bee, which
    // stands behind it in the list.
    EXPECT_EQ(RosterLevels(BeeRarity::Rare), (std::vector<int>{2, 3}));
    EXPECT_EQ(RecordLevels(BeeRarity::Rare), (std::vector<int>{2, 3}));
    // Destruction takes effect with a frame, so the reference is tested after one has passed.
    Frames(1);
    EXPECT_TRUE(kept);  // the tamed bee is never one of the three taken
    EXPECT_EQ(RosterLevels(BeeRarity::Epic), RecordLevels(BeeRarity::Epic));
}

TEST_F(Bees, TamerIsReadyOnlyAfterAFifthOfARealSecond) {
    Object& tamerObject = CreateObject("Tamer", &keeper->transform());
    auto& tamer = tamerObject.AddComponent<BeeTamer>();
    Object* wild = Instantiate("WildBeeRare", vec3(0, 0, 3));
    ASSERT_NE(wild, nullptr);
    Bee& bee = *wild->GetComponent<Bee>();
    auto& volume = *wild->GetComponent<Collider>();
    Time::timeScale = 0;  // readiness counts real time
    // The collider is handed over directly, so no physics contact is needed. This first touch
    // comes at once, before the tamer is ready, and must leave the bee wild.
    tamer.OnTriggerEnter(volume);
    EXPECT_EQ(bee.beeState, BeeState::Wild);
    // 15 frames of 1/60 s are 0.25 s of real time, just past the 0.2 s wait, while game time
    // stands still.
    Frames(15, 1.0f / 60.0f);
    EXPECT_TRUE(tamer.isReady());
    tamer.OnTriggerEnter(volume);
    EXPECT_EQ(bee.beeState, BeeState::Following);
    EXPECT_EQ(keeper->bees.size(), 1u);
    EXPECT_EQ(RecordLevels(BeeRarity::Rare), (std::vector<int>{0}));
    EXPECT_FALSE(bee.owner);       // owned only after the taming turn
    tamer.OnTriggerEnter(volume);  // an owned bee touching the tamer is ignored
    EXPECT_EQ(keeper->bees.size(), 1u);
    Time::timeScale = 1;
    // About 2.7 s of game time, enough for the taming turn to finish and set the owner.
    Frames(160, 1.0f / 60.0f);
    EXPECT_EQ(bee.owner.get(), keeper);
}

}  // namespace
