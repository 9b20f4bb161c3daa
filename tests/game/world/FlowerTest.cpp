// Flowers: packs breaking as HP falls, the order of events on a kill, the bend, hits on claimed
// flowers, pinned models, the respawn timing and respawn entries, and where knocked-off pieces go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/DataManager.h"
#include "bees/HoneyBall.h"
#include "data/PlayerDataManager.h"
#include "effects/FlowerHitFeedback.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/tween/Tween.h"
#include "island/LevelManager.h"
#include "player/Player.h"
#include "tests/game/world/FlowerFixture.h"
#include "world/Flower.h"
#include "world/GradeBands.h"
#include "world/IGatherer.h"
#include "world/ShatteredFlower.h"

namespace {

using flower_testing::FakeBee;

// Follows a flower from full health through breaking packs, death and respawn, and its pieces to
// the keeper or to a bee. Damage enters as a signed ChangeValue or a positive Attacked; it lowers
// HP, raises the value events, breaks the packs that are due and, at zero, ends in died. Level and
// model are settled in the flower's first frame, so the record must be filled in before it. On the
// fixture's first row a flower has 100 HP in four packs, so each 25 HP lost breaks one.
class FlowerTest : public flower_testing::FlowerFixture {};

TEST_F(FlowerTest, PacksBreakAsHealthFallsAndAKillBreaksTheRest) {
    Flower& f = MakeFlower();
    ASSERT_EQ(f.baseHP, 100);
    f.ChangeValue(-20, nullptr);  // HP 80
    EXPECT_EQ(Activated(f), (std::vector<bool>{false, false, false, false}));
    // A pack breaks when HP reaches its boundary exactly: 75 is enough for the first one, while 80
    // was not.
    f.ChangeValue(-5, nullptr);  // HP 75
    EXPECT_EQ(Activated(f), (std::vector<bool>{true, false, false, false}));
    // One change can cross several boundaries: going from 75 to 10 passes 50 and 25, so two packs
    // break together.
    f.ChangeValue(-65, nullptr);  // HP 10
    EXPECT_EQ(Activated(f), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(f.isAlive);
    f.ChangeValue(-10, nullptr);
    EXPECT_EQ(Activated(f), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(f.isAlive);
    EXPECT_EQ(Shattered(f).GetRandomAvailablePart(), nullptr);
}

TEST_F(FlowerTest, OneKillingHitBreaksEveryPackInOrderBeforeDied) {
    Flower& f = MakeFlower();
    std::vector<std::string> log;
    // The three listeners write to one log, so the comparison at the end checks the order of the
    // events as well as the packs broken at each.
    Flower::valueChanged.Add([&](Flower&, double, eng::Object*) { log.push_back("valueChanged"); });
    f.localValueChanged.Add([&](double, eng::Object*) {
        std::string packs;
        for (bool a : Activated(f)) packs += a ? '1' : '0';
        log.push_back("local " + packs);
    });
    Flower::died.Add([&](Flower&) {
        std::string packs;
        for (bool a : Activated(f)) packs += a ? '1' : '0';
        log.push_back("died " + packs);
    });
    // The break-apart subscribed first, so by the time this test's listener runs the packs broke.
    f.Attacked(500, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"valueChanged", "local 1111", "died 1111"}));
}

TEST_F(FlowerTest, BendAngleIsClampedWithTheSignOfDx) {
    struct Case {
        float dx, angle;
    } cases[] = {{0.2f, 60}, {-1, -30}, {1, 30}, {+0.0f, 60}, {-0.0f, -60}, {10, 3}};
    // The angle is 30 / dx, held between -60 and 60. A dx of zero has no side of its own, so the
    // sign of the zero decides: +0 gives 60 and -0 gives -60.
    for (auto c : cases) EXPECT_FLOAT_EQ(Flower::BendAngle(c.dx), c.angle) << c.dx;
}

TEST_F(FlowerTest, ADeadFlowerDoesNotBend) {
    Flower& f = MakeFlower();
    eng::Object& keeper = eng::CreateObject("Keeper");
    keeper.transform.localPosition = {-1, 0, 0};
    f.BendAway(keeper);
    EXPECT_TRUE(eng::Tween::IsTweening(f.object()));
    // The first bend's tween has to go, or the last check would find it still running and could
    // not tell whether the dead flower started a new one.
    eng::Tween::KillAll();
    f.Kill();
    f.BendAway(keeper);
    EXPECT_FALSE(eng::Tween::IsTweening(f.object()));
}

TEST_F(FlowerTest, TheKeepersHitEndsABeesClaimBeforeItApplies) {
    Flower& f = MakeFlower();
    auto& bee = eng::CreateObject("Bee").AddComponent<FakeBee>();
    auto& other = eng::CreateObject("Other").AddComponent<FakeBee>();
    // The claim is set on the flower alone. The bee's own reference stays empty, so its
    // CancelFlower would do nothing, and the release has to come from the flower.
    f.gatheringBee = &bee;
    // Starts as true, so the test also fails if the listener never runs.
    bool claimedAtTheHit = true;
    f.localValueChanged.Add([&](double, eng::Object*) { claimedAtTheHit = bool(f.gatheringBee); });
    f.Attacked(30, nullptr);
    EXPECT_FALSE(claimedAtTheHit);
    EXPECT_EQ(f.HP, 70);
    EXPECT_FALSE(f.gatheringBee);
    // The wrong bee asks first, which also shows that its question does not use up the notice
    // meant for the right one.
    EXPECT_FALSE(f.TakeReleasedClaim(other)) << "only the bee that had the claim is told";
    EXPECT_TRUE(f.TakeReleasedClaim(bee));
    EXPECT_FALSE(f.TakeReleasedClaim(bee)) << "it is told once";
}

TEST_F(FlowerTest, PinnedModelOnTheFirstFourIslandsOnly) {
    struct Case {
        // The level number counts from 0, so 3 is the fourth island and 4 is past the limit. A
        // custom index of 0 pins nothing, just like -1; only values above 0 take effect.
        int levelNumber, custom, modelIndex;
    } cases[] = {{2, 3, 3}, {3, 3, 3}, {4, 3, 7}, {2, 0, 7}, {2, -1, 7}, {0, 1, 1}};
    for (auto c : cases) {
        Record().levelNumber = c.levelNumber;
        Record().totalDifficulty = 7;
        Flower& f = MakeFlower(0, c.custom);
        EXPECT_EQ(f.flowerLevel, 7);
        EXPECT_EQ(f.rewardCurrencyLevel, c.modelIndex) << c.levelNumber << " " << c.custom;
        // Difficulty 7 with tier 0 selects row 7, 100 x 8 HP and 10 x 8 reward, whichever model is
        // shown.
        EXPECT_EQ(f.baseHP, 800);  // always from the flower level
        EXPECT_EQ(f.rewardValue, 80);
    }
}

TEST_F(FlowerTest, RespawnsAfterThreeHundredSecondsOfGameTimeWithTheSameStrength) {
    Flower& f = MakeFlower();
    f.Attacked(100, nullptr);
    ASSERT_FALSE(f.isAlive);
    // The reference turns empty when its object is destroyed, which is how the end of the test
    // knows that the old model is gone.
    eng::Ref<eng::Object> oldModel = f.flowerModel;
    // Row 5 would give 600 HP, so finding 100 after the respawn shows that the level was not
    // worked out again.
    Record().totalDifficulty = 5;  // does not change the respawned flower
    Frames(299, 1.0f / 3);         // 99.7 s
    eng::Time::timeScale = 0;      // paused time does not count
    Frames(600, 1.0f / 3);
    EXPECT_FALSE(f.isAlive);
    eng::Time::timeScale = 1;
    Frames(600, 1.0f / 3);  // 299.7 s
    EXPECT_FALSE(f.isAlive);
    Frames(3, 1.0f / 3);  // 300.7 s
    EXPECT_TRUE(f.isAlive);
    EXPECT_EQ(f.HP, 100);
    EXPECT_EQ(f.baseHP, 100);
    EXPECT_FALSE(oldModel);  // a fresh model
    EXPECT_TRUE(f.flowerModel);
    EXPECT_EQ(Activated(f), (std::vector<bool>{false, false, false, false}));
}

TEST_F(FlowerTest, RespawnEntryKeepsAFlowerDeadUntilItsTime) {
    struct Case {
        double secondsAhead;
        bool alive;
    } cases[] = {{-10, true}, {50, false}};
    for (auto c : cases) {
        // The entry is matched to the flower by the ID 42 and must be in the record before the
        // flower's first frame.
        Record().respawns = {{42, eng::Clock::UtcNow().AddSeconds(c.secondsAhead)}};
        eng::Object& o = eng::CreateObject("Flower");
        eng::Object& content = eng::CreateObject("Content", &o.transform);
        // Built by hand because MakeFlower runs a frame before it returns, and both respawnID and
        // the listener have to be in place before that frame.
        auto& f = o.AddComponent<Flower>();
        f.content = &content;
        f.respawnID = 42;
        int died = 0;
        Flower::died.Add(f, [&](Flower&) { ++died; });
        Frames(1);
        EXPECT_EQ(f.isAlive, c.alive) << c.secondsAhead;
        // A flower that starts out dead because of its entry must not report a death, as nobody
        // killed it just now.
        EXPECT_EQ(died, 0);
        if (!c.alive) {
            // 49 s leave it just short of its 50 s; the 2 s after that carry it past.
            Frames(49 * 4, 0.25f);
            EXPECT_FALSE(f.isAlive);
            Frames(8, 0.25f);
            EXPECT_TRUE(f.isAlive);
        }
    }
}

TEST_F(FlowerTest, KeeperHitsFlingPiecesThatBecomeCollectableHoneyBalls) {
    Flower& f = MakeFlower();
    eng::Object& keeperObject = eng::CreateObject("Keeper");
    keeperObject.transform.localPosition = {-2, 0, 0};
    auto& keeper = keeperObject.AddComponent<Player>();
    f.Attacked(25, &keeperObject);
    ShatteredFlower& s = Shattered(f);
    ASSERT_EQ(s.shatteredPacks[0].parts.size(), 1u);
    eng::Object* piece = s.shatteredPacks[0].parts[0].get();
    ASSERT_NE(piece, nullptr);
    // The piece moves from the flower's model to the level, so it does not depend on the model,
    // which is replaced at the respawn.
    EXPECT_EQ(piece->transform.parent(), &LevelManager::Instance().currentLevel->transform());
    EXPECT_NE(piece->GetComponent<eng::Rigidbody>(), nullptr);
    HoneyBall* ball = piece->GetComponent<HoneyBall>();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->isCollectable);
    EXPECT_EQ(ball->collector.get(), &keeper);
    // One pack of four carries a quarter of the reward: 10 x 0.25 = 2.5.
    EXPECT_DOUBLE_EQ(ball->value, f.rewardValue * 0.25);
    EXPECT_EQ(ball->currencyLevel, f.rewardCurrencyLevel);
    EXPECT_EQ(s.availablePart.size(), 3u);
}

TEST_F(FlowerTest, KnockedOffPiecesLookLikeHoneyOfTheirGradeAfterTheHitsFlash) {
    eng::CreateObject("Effects").AddComponent<FlowerHitFeedback>();  // as the game scene has it
    eng::Object& keeperObject = eng::CreateObject("Keeper");
    keeperObject.AddComponent<Player>();
    // Two tiers give two different reward grades, so a single fixed honey material could not pass
    // for both.
    for (int tier : {0, 1}) {
        Flower& f = MakeFlower(tier);
        f.Attacked(f.baseHP * 0.25, &keeperObject);
        // Checked after the flash, because the end of the flash must not put the flower's own
        // material back on a piece that has become honey.
        Frames(10);  // the flash is over
        eng::Object* piece = Shattered(f).shatteredPacks[0].parts[0].get();
        ASSERT_TRUE(piece && piece->GetComponent<HoneyBall>());
        EXPECT_EQ(piece->GetComponent<eng::MeshRenderer>()->sharedMaterial(),
                  HoneyMaterial(f.rewardCurrencyLevel))
            << "tier " << tier;
        for (auto& left : Shattered(f).availablePart)
            EXPECT_FALSE(left->GetComponent<eng::MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex"))
                << "the flower's own pieces stay plain";
    }
}

TEST_F(FlowerTest, PiecesABeeBreaksOffRideOnThatBee) {
    Flower& f = MakeFlower();
    auto& bee = eng::CreateObject("Bee").AddComponent<FakeBee>();
    // Losing 50 of 100 HP breaks packs 0 and 1, one piece each. They stay with the flower until
    // the bee takes them.
    f.ChangeValue(-50, &bee.object());
    EXPECT_TRUE(bee.carried.empty()) << "the flower does not call the bee";
    bee.Take(f);
    ASSERT_EQ(bee.carried.size(), 2u);
    for (auto& b : bee.carried) {
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->isCollectable);
    }
    bee.Take(f);
    EXPECT_EQ(bee.carried.size(), 2u) << "a piece is taken once";
}

TEST_F(FlowerTest, SortingPutsTheOutermostPiecesFirst) {
    Flower& f = MakeFlower();
    ShatteredFlower& s = Shattered(f);
    // The pieces stand at x = 0, 0.4, 0.8 and 1.2. Measured from Piece0, Piece3 is the farthest
    // and has to come first, with Piece0 itself last.
    s.centralObject = s.objectsToShatter[0];
    s.SortShatteredPacks();
    // Sorting throws the old packs away, so GenerateShatteredPacks must follow before the flower
    // has packs to break again.
    EXPECT_TRUE(s.shatteredPacks.empty());
    s.GenerateShatteredPacks();
    ASSERT_EQ(s.shatteredPacks.size(), 4u);
    EXPECT_EQ(s.shatteredPacks.front().parts[0]->name, "Piece3");
    EXPECT_EQ(s.shatteredPacks.back().parts[0]->name, "Piece0");
}

}  // namespace
