// Bonus flowers (twenty times the HP, fifty times the reward, the bonus models, the small bend
// and its quicker return) and substitute flowers (the attacked look for good).
#include <gtest/gtest.h>

#include <cmath>

#include "data/PlayerDataManager.h"
#include "engine/tween/Tween.h"
#include "tests/game/world/FlowerFixture.h"
#include "world/BonusFlower.h"
#include "world/SubstituteFlower.h"

namespace {

// Checks the strength, pay, model choice, bend and look of two special kinds of flower in the
// fixture's small world. The flowers come from MakeFlower, which runs one frame so that model and
// data get set up; the player's record and the catalogue rows must therefore be changed before
// that call. Hits go in through ChangeValue or Attacked, and the results are read from the flower,
// the bee's carried pieces or the two look objects.
class SpecialFlowerTest : public flower_testing::FlowerFixture {
  protected:
    // Euler angles are read as 0 to 360, so a turn to the negative side is folded to its signed
    // form: 355 becomes -5.
    float Tilt(const Flower& f) {
        float z = f.transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(SpecialFlowerTest, ABonusFlowerHasTwentyTimesTheHPAndFiftyTimesTheRewardFromTheBonusModels) {
    DataManager& dm = DataManager::Instance();
    dm.flowersData[3] = {100, 10};
    dm.flowerModelsData[3].model = "NoSuchModel";  // the ordinary row of index 3 must not be used
    Record().levelNumber = 5;
    // Row 3 gives 100 x 20 HP and 10 x 50 reward. The fixture has only three bonus rows (0 to 2),
    // yet a model must still be built for index 3.
    BonusFlower& f = MakeFlower<BonusFlower>(3);
    EXPECT_EQ(f.flowerType, FlowerType::Bonus);
    EXPECT_EQ(f.baseHP, 2000);
    EXPECT_EQ(f.HP, 2000);
    EXPECT_EQ(f.rewardValue, 500);
    EXPECT_EQ(f.rewardCurrencyLevel, 3);
    ASSERT_TRUE(f.flowerModel) << "built from the bonus models";

    auto& bee = eng::CreateObject("Bee").AddComponent<flower_testing::FakeBee>();
    f.ChangeValue(-500, &bee.object());  // a quarter of the HP: pack 0
    bee.Take(f);
    ASSERT_EQ(bee.carried.size(), 1u);
    EXPECT_DOUBLE_EQ(bee.carried[0]->value, 125);
}

TEST_F(SpecialFlowerTest, APinnedBonusFlowerTakesItsModelFromThePinButItsStrengthFromItsLevel) {
    Record().levelNumber = 1;
    Record().totalDifficulty = 4;
    BonusFlower& f = MakeFlower<BonusFlower>(0, 2);
    EXPECT_EQ(f.rewardCurrencyLevel, 2);
    // Difficulty 4 with tier 0 selects row 4 (HP 500, reward 50); the pin of 2 leaves both alone.
    EXPECT_EQ(f.baseHP, 500 * 20);
    EXPECT_EQ(f.rewardValue, 50 * 50);
}

TEST_F(SpecialFlowerTest, AKeeperPassingABonusFlowerTiltsItAtMostFiveDegreesAndItIsBackInOneAndAHalfSeconds) {
    struct Case {
        const char* kind;
        bool bonus;
        float dx, tilt, backBy;
    } cases[] = {{"bonus, close", true, 0.2f, 5, 1.5f},
                 {"bonus, other side", true, -0.5f, -5, 1.5f},
                 {"bonus, far", true, 10, 3, 1.5f},
                 {"ordinary, close", false, 0.2f, 60, 2.5f}};
    for (auto c : cases) {
        Flower& f = c.bonus ? MakeFlower<BonusFlower>() : MakeFlower();
        f.transform().localPosition = {0, 0, 0};
        eng::Object& keeper = eng::CreateObject("Keeper");
        // With the flower at 0, dx is the flower's x minus the keeper's. The angle is 30 / dx
        // before the cap, so a dx of 10 gives 3 and stays under the bonus limit of 5.
        keeper.transform.localPosition = {-c.dx, 0, 0};
        f.BendAway(keeper);
        Frames(12);  // 0.2 s: fully tilted (away from the keeper: a negative z turn for dx > 0)
        EXPECT_NEAR(Tilt(f), -c.tilt, 0.3f) << c.kind;
        // This is 87 frames for a bonus flower and 147 for an ordinary one; rounding keeps a float
        // just below the whole number from losing a frame.
        Frames(int(std::lround((c.backBy - 0.05f) * 60)));
        EXPECT_GT(std::fabs(Tilt(f)), 0.05f) << c.kind << ": still on the way back";
        Frames(6);
        EXPECT_NEAR(Tilt(f), 0, 0.05f) << c.kind << ": back";
        eng::Tween::KillAll();
    }
}

TEST_F(SpecialFlowerTest, ASubstituteFlowerKeepsItsAttackedLookAfterDyingAndComingBack) {
    Flower& f = MakeFlower();
    eng::Object& start = eng::CreateObject("StartLook", &f.transform());
    eng::Object& attacked = eng::CreateObject("AttackedLook", &f.transform());
    attacked.SetActive(false);
    auto& swap = f.object().AddComponent<SubstituteFlower>();
    swap.startObject = &start;
    swap.attackedObject = &attacked;
    Frames(1);
    EXPECT_TRUE(start.activeSelf());

    f.ChangeValue(+1, nullptr);  // any change counts, a heal too
    EXPECT_FALSE(start.activeSelf());
    EXPECT_TRUE(attacked.activeSelf());

    f.Attacked(f.HP + 1, nullptr);
    ASSERT_FALSE(f.isAlive);
    Frames(310 * 3, 1.0f / 3);  // past the 300 s wait
    ASSERT_TRUE(f.isAlive);
    EXPECT_FALSE(start.activeSelf());
    EXPECT_TRUE(attacked.activeSelf());
}

}  // namespace
