// Balance formulas: thresholds, custom values, price truncation and the single-precision products.
#include <cmath>
#include <string>

#include "balance/BalanceFormulae.h"
#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/World.h"
#include "island/LevelManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The formulas take no arguments: they read the player's record, the settings and the current
// island at the moment GetValue is called. Each test therefore sets those first, with Counters and
// Island, and may use one formula object for several levels.
class FormulaTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        PlayerDataManager::Clear();
    }
    void TearDown() override {
        PlayerDataManager::Clear();
        TestWorld::TearDown();
    }
    // Sets every counter to n, so one table serves every class.
    static void Counters(int64_t n) {
        // The hire points take the full 64 bits, the levels are cut to 32, so n has to fit the
        // smaller type.
        Record().hireBeePoints = n;
        Record().beePowerLevel = Record().bagLevel = Record().weaponLevel = static_cast<int32_t>(n);
    }
    static void Island(int hireLevel) {
        // The world's object holds the level; LevelManager is only given its address.
        Level& l = eng::World::Get().CreateObject("island").AddComponent<Level>();
        l.hireBeeLevel = hireLevel;
        LevelManager::Instance().currentLevel = &l;
    }
};

double E(double x) {
    return std::pow(2.718281828459045, x);
}

// The tolerance is a share of the expected value, not an amount: 1887.1 with 0.05 accepts about
// 1793 to 1981. A row with a tolerance needs an expected value other than 0, because the test
// divides by it.
struct Case {
    const char* cls;
    int64_t n;
    double expected;
    double tolerance;  // 0: exact
};

TEST_F(FormulaTest, ValuesAtTheEdges) {
    // Rows come in pairs on both sides of a change of curve, 39 and 40 or 199 and 200. Small
    // prices are cut to whole numbers: UpgradeBagCostControl at 0 is e^1.0187 + 1 = 3.77, so 3.
    // Prices at level 199 and 200 are far above a million and keep their fraction, hence a
    // tolerance there.
    const Case cases[] = {
        {"HireBeeCostControl", 0, 30, 0},  // e^3 + 10 = 30.09, cut
        {"HireBeeCost", 39, 5748, 0},      // e^8.655 + 10
        {"HireBeeCost2", 39, 5748, 0},
        {"HireBeeCost2", 40, 8423, 0},   // e^8.3947 + 4000
        {"HireBeeCost", 40, 8433, 0},    // + 10 * 2.5^0, no island: divisor 1
        {"UpgradeDamageCost", 0, 4, 0},  // e^1.0187 + 2 = 4.77
        {"UpgradeDamageCostControl", 0, 3, 0},
        {"UpgradeBagCostControl", 0, 3, 0},
        {"UpgradeBeeCostControl", 10, 18, 0},  // e^2.8627 + 1 = 18.51
        {"UpgradeBeeCost", 199, E(0.1844 * 199 + 1.0187) + 1, 1e-6},
        {"UpgradeBeeCost", 200, E(0.1855 * 200 + 1.0187) + 1, 1e-6},
        {"UpgradeBagCost", 199, E(0.1844 * 199 + 1.0187) + 1, 1e-6},
        {"UpgradeBagCost", 200, E(0.1856 * 200 + 1.0187) + 1, 1e-6},
        {"UpgradeBagCostControl", 200, E(0.1844 * 200 + 1.0187) + 1, 1e-6},
        {"UpgradeDamageCost", 199, E(0.1844 * 199 + 1.0187) + 2, 1e-6},
        {"UpgradeDamageCost", 200, E(0.1847 * 200 + 1.0187) + 1, 1e-6},
        {"BeeDamage", 39, 1887.1, 0.05},  // drops from 39 to 40 by design
        {"BeeDamage", 40, 1124.7, 0.05},
        {"BeeDamageControl", 39, 1887.1, 0.05},
        {"BeeDamageControl", 40, 1124.7, 0.05},
        {"BeeDamage", 199, std::pow(1.192, 199), 1e-6},
        {"BeeDamage", 200, std::pow(1.196 + 0.0006, 200), 1e-6},
        {"BeeDamageControl", 200, std::pow(1.192, 200), 1e-6},
        {"PlayerDamage", 0, 75, 0},  // 1 * 25 + 2 * 25
        {"PlayerDamageControl", 10, std::pow(1.2011, 10) * 25 + 50, 1e-9},
        {"PlayerBagCapacityFormulae", 199, std::pow(1.2011, 199) * 75, 1e-6},
        {"PlayerBagCapacityFormulae", 200, std::pow(1.202, 200) * 75 * (std::log(200) / std::log(1.7)), 1e-6},
        {"PlayerBagCapacityControl", 200, std::pow(1.2011, 200) * 75, 1e-6},
        {"UpgradeDamageCost2", 0, 0, 0},
        {"UpgradeDamageCost2", 500, 0, 0},
    };
    for (const Case& c : cases) {
        Counters(c.n);
        auto f = MakeBalanceFormulae(c.cls);
        ASSERT_TRUE(f) << c.cls;
        double v = f->GetValue();
        // Comparing the ratio lets one tolerance serve damage in the thousands and prices above
        // 10^16.
        if (c.tolerance == 0)
            EXPECT_EQ(v, c.expected) << c.cls << " n=" << c.n;
        else
            EXPECT_NEAR(v / c.expected, 1.0, c.tolerance) << c.cls << " n=" << c.n << " got " << v;
    }
}

TEST_F(FormulaTest, PricesAreWholeBelowOneMillionAndKeepTheirFractionFromThereOn) {
    // Levels 69 and 70 are neighbours with a price on either side of a million, so both rules are
    // seen on the same curve.
    auto f = MakeBalanceFormulae("HireBeeCost2");
    Counters(69);  // e^13.742 + 4000 = 934,xxx.yy
    double below = f->GetValue();
    EXPECT_LT(below, 1e6);
    EXPECT_EQ(below, std::floor(below));
    EXPECT_EQ(below, std::floor(E(0.1844 * 69 + 1.0187) + 4000));
    Counters(70);  // e^13.9267 + 4000 = 1.12 million
    double above = f->GetValue();
    EXPECT_GT(above, 1e6);
    EXPECT_NE(above, std::floor(above));
    EXPECT_DOUBLE_EQ(above, E(0.1844 * 70 + 1.0187) + 4000);
}

TEST_F(FormulaTest, CustomValuesCoverTheFirstStepsUnrounded) {
    for (std::string_view cls : BalanceFormulaeClassNames()) {
        // This class gives 0 whatever its custom values are, which the end of the test checks.
        if (cls == "UpgradeDamageCost2") continue;
        auto f = MakeBalanceFormulae(cls);
        // The counter is the index: level 0 gives 1.5, 1 gives 2.25, 2 gives 7.75. The fractions
        // would be lost if custom prices were cut like computed ones.
        f->customValues = {1.5, 2.25, 7.75};
        auto plain = MakeBalanceFormulae(cls);
        for (int n = 0; n < 3; ++n) {
            Counters(n);
            EXPECT_EQ(f->GetValue(), f->customValues[n]) << cls << " n=" << n;
        }
        // One step past the list the curve takes over at the true level 3; it does not start again
        // from 0.
        Counters(3);
        EXPECT_EQ(f->GetValue(), plain->GetValue()) << cls;
    }
    auto none = MakeBalanceFormulae("UpgradeDamageCost2");
    none->customValues = {5};
    Counters(0);
    EXPECT_EQ(none->GetValue(), 0);
}

TEST_F(FormulaTest, SettingsEnterInSinglePrecision) {
    // Floats near 82 lie about 0.0000076 apart, so the surplus of 0.0000018 is rounded away in
    // single precision.
    SettingsManager::Instance().bagCapacityMultiplier = 1.1f;
    Counters(0);
    // 75 * 1.1f in float is exactly 82.5; in double it would be 82.5000018.
    EXPECT_EQ(MakeBalanceFormulae("PlayerBagCapacityControl")->GetValue(), 82.5);
    EXPECT_EQ(MakeBalanceFormulae("PlayerBagCapacityFormulae")->GetValue(), 82.5);
    // The base damage enters twice, 1 * 10 + 2 * 10.
    SettingsManager::Instance().playerBaseDamage = 10;
    EXPECT_EQ(MakeBalanceFormulae("PlayerDamage")->GetValue(), 30);
}

TEST_F(FormulaTest, LateHiresFollowDifficultyAndTheIslandsHireLevel) {
    Counters(40);
    // Difficulty raises the first term to 156.25, while the island's hire level shrinks the
    // exponential one from about 4423 to 58. The Control class uses neither and stays at 8423.
    Record().totalDifficulty = 3;
    Island(2);
    // 10 * 2.5^3 + 4000 + e^(0.1844 * 40 / (4 / 2.8 + 1) + 1.0187) = 4213.98
    EXPECT_EQ(MakeBalanceFormulae("HireBeeCost")->GetValue(), 4213);
    EXPECT_EQ(MakeBalanceFormulae("HireBeeCostControl")->GetValue(), 8423);
}

TEST_F(FormulaTest, UnknownClassNamesMakeNothing) {
    EXPECT_EQ(BalanceFormulaeClassNames().size(), 16u);
    // One letter in the wrong case is enough for no match.
    EXPECT_EQ(MakeBalanceFormulae("HireBeeCostcontrol"), nullptr);
    for (std::string_view cls : BalanceFormulaeClassNames())
        EXPECT_EQ(MakeBalanceFormulae(cls)->ClassName(), cls);
    EXPECT_EQ(ValueOf(nullptr), 0);
}

}  // namespace
