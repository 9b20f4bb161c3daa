// The world check on the real game scene and the shipped content: a game as it plays passes, and
// each breakage a long game has shown (or could show) is named with its object and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "bees/Bee.h"
#include "bees/HoneyBall.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "frame/WorldCheck.h"
#include "player/BeeTamer.h"
#include "player/HoneyBag.h"
#include "tests/support/TestWorld.h"
#include "tests/support/GameScene.h"

using namespace island_testing;

namespace {

// Comparisons such as less-than are false for nan, so a plain range test like HP <= 0 would let it
// through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class WorldCheckTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The record is cleared before the scene starts, because the scene is built from it.
        PlayerDataManager::Clear();
        ASSERT_TRUE(StartGameScene());
        keeper = GameManager::Keeper();
        ASSERT_NE(keeper, nullptr);
    }
    void TearDown() override {
        // The record is held apart from the world, so it is dropped separately.
        PlayerDataManager::Forget();
        TestWorld::TearDown();
    }

  public:  // the breakage table below reaches the scene through these
    // Goes through the game's own hiring, which puts the bee in both the roster and the record, so
    // the world still passes the check. Returns the newest bee, or null if the roster is empty.
    Bee* Hire() {
        GameManager::Instance().OnHireBee(0);
        return keeper->bees.empty() ? nullptr : dynamic_cast<Bee*>(keeper->bees.back().get());
    }
    // at() throws if there are fewer than 13 flowers, where an index in brackets would read past
    // the end.
    Flower* AFlower() { return Flowers().at(12); }
    static std::string Path(const eng::Component& c) { return eng::ObjectPath(c.object()); }
    Player* keeper = nullptr;
};

TEST_F(WorldCheckTest, AGameAsItPlaysPasses) {
    eng::CheckResult fresh = CheckWorld();
    EXPECT_TRUE(fresh.ok) << fresh.message;

    // Bees at work, honey in the bag, a flower waiting to come back, a wild bee in its taming
    // turn (owned, not yet given its owner), balls lying about.
    ASSERT_TRUE(Hire());
    ASSERT_TRUE(Hire());
    keeper->honeyBag->AddCurrency(0, 20);
    AFlower()->Kill();
    eng::Object* wild = eng::Instantiate("WildBeeRare", keeper->transform().position() + eng::vec3(30, 3, 0));
    ASSERT_NE(wild, nullptr);
    Frames(2);
    Bee& tamed = *wild->GetComponent<Bee>();
    keeper->TameBee(tamed);
    // The owner is not given at the moment of taming, so the next check must accept a bee that is
    // still between the two states.
    ASSERT_FALSE(tamed.owner);
    eng::CheckResult turning = CheckWorld();
    EXPECT_TRUE(turning.ok) << turning.message;
    // 1200 frames are long enough for the taming to end, yet short enough that the killed flower
    // is still waiting to return.
    Frames(60 * 20);
    EXPECT_EQ(tamed.owner.get(), keeper);
    EXPECT_FALSE(AFlower()->isAlive);
    eng::CheckResult later = CheckWorld();
    EXPECT_TRUE(later.ok) << later.message;
}

TEST_F(WorldCheckTest, EachBreakageIsNamed) {
    struct Case {
        // Printed with a failure through SCOPED_TRACE, to tell which case it came from.
        const char* what;
        // Breaks the running scene; returns the message the check must give.
        std::function<std::string(WorldCheckTest&)> breakIt;
    };
    const Case cases[] = {
        {"a flower model under a parent at scale 0 comes out nan",
         [](WorldCheckTest& t) {
             eng::Object& content = *t.AFlower()->content.get();
             // Makes the three axes nan together; the message names x.
             content.transform.localScale = eng::vec3(std::numeric_limits<float>::quiet_NaN());
             return "object '" + eng::ObjectPath(content) + "' localScale.x is nan";
         }},
        {"negative gold",
         [](WorldCheckTest&) {
             Record().gold = -5;
             return std::string("record gold is -5");
         }},
        {"honey that is not a number",
         [](WorldCheckTest&) {
             // Pushed straight into a record without honey, so the entry has index 0 while its
             // grade is 2. The message must give both.
             Record().currencies.push_back({2, kNaN});
             return std::string("record currencies[0].amount (grade 2) is nan");
         }},
        {"a negative counter",
         [](WorldCheckTest&) {
             Record().bagLevel = -1;
             return std::string("record bagLevel is -1");
         }},
        {"a bag over its capacity",
         [](WorldCheckTest& t) {
             HoneyBag& bag = *t.keeper->honeyBag.get();
             // Changes the record directly instead of going through the bag, and ends one unit
             // over the capacity.
             Record().ChangeCurrency(1, bag.capacity + 1);
             return "HoneyBag '" + Path(bag) + "' holds " + eng::CheckNumber(bag.capacity + 1) +
                    " honey, over its capacity " + eng::CheckNumber(bag.capacity);
         }},
        {"an extra bee in the roster that the record does not hold",
         [](WorldCheckTest& t) {
             // SpawnBee makes an owned bee but puts it in neither the roster nor the record, so
             // the next line leaves the roster one ahead.
             Bee* bee = GameManager::Instance().SpawnBee(BeeRarity::Common, eng::vec3(0, 5, 0), 0);
             t.keeper->bees.push_back(bee);
             return std::string("record bees none differ from the keeper's roster Common [0]");
         }},
        {"a bee in the record that the world lacks",
         [](WorldCheckTest& t) {
             t.Hire();
             // Adds to the record alone, so no second bee appears in the world.
             Record().AddBee(BeeRarity::Rare, 3);
             return std::string("record bees Common [0] Rare [3] differ from the keeper's roster Common [0]");
         }},
        {"an owned bee outside the roster",
         [](WorldCheckTest&) {
             Bee* bee = GameManager::Instance().SpawnBee(BeeRarity::Common, eng::vec3(0, 5, 0), 0);
             return "Bee '" + Path(*bee) + "' is owned (has an owner) but not in the keeper's roster";
         }},
        {"a roster bee without its owner",
         [](WorldCheckTest& t) {
             t.Hire();
             // The roster counts from zero, so the second bee hired is #1 in the message.
             Bee* bee = t.Hire();
             bee->owner = nullptr;
             return "Bee '" + Path(*bee) + "' (roster #1) owner is none";
         }},
        {"a roster bee gone wild",
         [](WorldCheckTest& t) {
             Bee* bee = t.Hire();
             bee->beeState = BeeState::Wild;
             return "Bee '" + Path(*bee) + "' (roster #0) beeState is Wild";
         }},
        {"a dead flower that will never come back",
         [](WorldCheckTest& t) {
             Flower* f = t.AFlower();
             f->Kill();
             // The respawn timer is a routine on the flower, so stopping its routines leaves it
             // dead for good.
             eng::World::Get().StopRoutines(*f);
             return "Flower '" + Path(*f) + "' is dead with no respawn timer running";
         }},
        {"a living flower without health",
         [](WorldCheckTest& t) {
             Flower* f = t.AFlower();
             f->HP = kNaN;
             return "Flower '" + Path(*f) + "' is alive with HP nan";
         }},
        {"a honey ball far outside the island",
         [](WorldCheckTest&) {
             eng::Object& o = eng::CreateObject("Piece");
             // Being far out on x alone is enough; the height and z are ordinary.
             o.transform.localPosition = {10000, 1, 0};
             o.AddComponent<HoneyBall>();
             return std::string("HoneyBall 'Piece' position (10000, 1, 0) is outside the island's box");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an unbroken scene. The framework has already run SetUp before the first
        // case, so the loop tears down first, and the last scene is left for the framework's own
        // TearDown.
        TearDown();
        SetUp();
        // Shows that the scene passed before the breakage, so the failure below comes from the
        // case itself.
        ASSERT_TRUE(CheckWorld().ok) << CheckWorld().message;
        // The breakage happens here, while the expected text is built, and so must come before the
        // next check.
        std::string expected = "world check failed: " + c.breakIt(*this);
        eng::CheckResult r = CheckWorld();
        EXPECT_FALSE(r.ok);
        // Only the beginning is compared, so the check may add more after the named fault.
        EXPECT_EQ(r.message.substr(0, expected.size()), expected);
    }
}

TEST_F(WorldCheckTest, TheStateLineNamesWhatARestartMustBringBack) {
    Record().gold = 1234.5;
    Record().beePowerLevel = 3;
    ASSERT_TRUE(Hire());
    Record().AddBoosterTime(BoosterType::Power, 30);
    EXPECT_EQ(DescribeWorldState(StateMoment::Start),
              "island 1, gold 1234.5, honey 0, bee power 3, bag 0, weapon 0, bees [Common:0] owned 1, "
              "boosters [Power:30.0000000]");
    // 40 seconds pass on a booster of 30, and the line must then show 0, not -10.
    eng::Clock::Advance(40);  // the booster has run out
    Bee* loose = dynamic_cast<Bee*>(keeper->bees.front().get());
    // The list of bees still shows Common:0 while the owned count falls to 0, so the two do not
    // come from the same place and a lost owner can be seen.
    loose->owner = nullptr;
    std::string end = DescribeWorldState(StateMoment::End);
    EXPECT_NE(end.find("bees [Common:0] owned 0, boosters [Power:0.0000000]"), std::string::npos) << end;
}

TEST_F(WorldCheckTest, ARestartShowsTheStateTheLastRunEndedWith) {
    // Honey, gold and levels as saved; two boosters with odd times left, which a restart resumes
    // through a 32-bit float. (Bees are left out: the keeper's roster is what the check guards.)
    Record().gold = 1.0 / 3.0;
    Record().ChangeCurrency(2, 17.125);
    Record().weaponLevel = 4;
    Record().AddBoosterTime(BoosterType::Speed, 12.3456789f);
    Record().AddBoosterTime(BoosterType::Power, 1.2345678f);
    eng::Clock::Advance(0.0123456);
    std::string end = DescribeWorldState(StateMoment::End);
    eng::World::Get().SetFocus(false);  // the save of a run's end

    eng::World::Reset();
    // Drops the record in memory after the old world is gone, so the next start has to read what
    // was saved.
    PlayerDataManager::Forget();
    eng::Clock::Advance(0.5);  // the next run's loader frames: time closed, not counted
    ASSERT_TRUE(StartGameScene());
    // The two lines are compared as text, booster times to seven decimals included, so a small
    // drift in a resumed time would fail here.
    EXPECT_EQ(DescribeWorldState(StateMoment::Start), end);
}

}  // namespace
