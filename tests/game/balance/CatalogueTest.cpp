// Catalogue lookups past the designed rows: wrapping, first-row fallback and growth by 2.5.
#include <cmath>

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "island/LevelManager.h"
#include "tests/support/TestWorld.h"

namespace {

// Fills the shared catalogue with small tables whose values reveal the row they came from: model i
// has colour i, and flower row i has 100 + i and 10 + i.
class CatalogueTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The record is cleared here and again in TearDown, so no test sees levels or difficulty
        // left by another.
        PlayerDataManager::Clear();
        DataManager& d = DataManager::Instance();
        for (int i = 0; i < 8; ++i)
            d.flowerModelsData.push_back({"model" + std::to_string(i), eng::vec4(float(i)), "petal"});
        for (int i = 0; i < 5; ++i) d.flowersData.push_back({100.0 + i, 10.0 + i});
        d.changeLevelCosts.assign(10, 500.0f);
        // Type 3 appears twice with different prices, to show that the first match wins.
        d.currenciesData = {{3, 7.5}, {0, 1.0}, {3, 99}};
        for (int i = 0; i < 5; ++i)
            d.beeLevelsData.push_back({BeeRarity::Common, i, eng::vec4(1), "c" + std::to_string(i)});
        // Stored with level 1 before level 0, so a lookup that went by position instead of by the
        // level field would return the wrong row.
        d.beeLevelsData.push_back({BeeRarity::Rare, 1, eng::vec4(1), "r1"});
        d.beeLevelsData.push_back({BeeRarity::Rare, 0, eng::vec4(1), "r0"});
        d.beeTypesData = {{BeeRarity::Rare, "BeeRare", 20}, {BeeRarity::Common, "BeeCommon", 8}};
    }
    void TearDown() override {
        PlayerDataManager::Clear();
        TestWorld::TearDown();
    }
    DataManager& d() { return DataManager::Instance(); }
};

TEST_F(CatalogueTest, ModelsAndColoursWrap) {
    // Eight rows: 10 mod 8 is 2, and the 9 below gives row 1. The three bonus rows wrap by their
    // own count, so 4 gives b1.
    EXPECT_EQ(d().GetFlowerModelByLevel(10).model, "model2");
    EXPECT_EQ(d().GetColorByCurrencyType(9), eng::vec4(1));
    EXPECT_EQ(d().GetFlowerModelByLevel(7).model, "model7");
    // The gold grade -1 wraps to the last row instead of indexing before the table.
    EXPECT_EQ(d().GetColorByCurrencyType(-1), eng::vec4(7));
    d().bonusFlowerModelsData = {
        {"b0", eng::vec4(1), "p"}, {"b1", eng::vec4(1), "p"}, {"b2", eng::vec4(1), "p"}};
    EXPECT_EQ(d().GetBonusFlowerModelByLevel(4).model, "b1");
}

TEST_F(CatalogueTest, FlowerValuesGrowPastTheDesignedRows) {
    FlowerData designed = d().GetFlowerDataByLevel(4);
    EXPECT_EQ(designed.hp, 104);
    EXPECT_EQ(designed.rewardValue, 14);
    FlowerData grown = d().GetFlowerDataByLevel(5);
    // Past the last row both values are 2.5 to the power of the level, 2.5^5 = 97.65625, and do
    // not build on the row before; hp even drops from 104. The number is exact in binary, so plain
    // equality holds.
    EXPECT_EQ(grown.hp, 97.65625);
    EXPECT_EQ(grown.rewardValue, 97.65625);
}

TEST_F(CatalogueTest, IslandPriceFollowsDifficultyPastTheTable) {
    EXPECT_EQ(d().GetChangeLevelCost(9), 500);
    Record().totalDifficulty = 12;
    Level& island = eng::World::Get().CreateObject("island").AddComponent<Level>();
    island.difficult = 3;
    LevelManager::Instance().currentLevel = &island;
    // The exponent is the record's total difficulty plus the current island's, less one: 12 + 3 -
    // 1 = 14. The island is reached through LevelManager, hence the assignment above.
    EXPECT_DOUBLE_EQ(d().GetChangeLevelCost(10), std::pow(2.5, 14) * 25);
    Record().levelNumber = 3;
    // Without an argument the level comes from the record; level 3 is still inside the table of
    // ten.
    EXPECT_EQ(d().GetChangeLevelCost(), 500);
    // Difficulty 0 in all: the negative exponent gives 10.
    d().changeLevelCosts.clear();
    Record().totalDifficulty = 0;
    island.difficult = 0;
    // With the table empty, level 3 is past its end, and the price is 2.5^-1 * 25 = 10.
    EXPECT_DOUBLE_EQ(d().GetChangeLevelCost(), 10);
}

TEST_F(CatalogueTest, PricesAndBeeRowsFallBackToTheFirstRow) {
    EXPECT_EQ(d().GetPriceByCurrencyType(3), 7.5);   // the first matching row
    EXPECT_EQ(d().GetPriceByCurrencyType(42), 7.5);  // no row: the first row's price
    EXPECT_EQ(d().GetBeeDataByType(BeeRarity::Common).beeTemplate, "BeeCommon");
    // No Epic row exists, so the first row is used, which is Rare here because the fixture lists
    // it first.
    EXPECT_EQ(d().GetBeeDataByType(BeeRarity::Epic).beeTemplate, "BeeRare");
}

TEST_F(CatalogueTest, BeeLevelLooksWrapWithinTheRarity) {
    // The level wraps by the number of rows of that rarity, not of the whole table: five Common
    // rows make 7 into 2.
    EXPECT_EQ(d().GetBeeLevelDataByLevel(7, BeeRarity::Common).material, "c2");
    EXPECT_EQ(d().GetBeeLevelDataByLevel(4, BeeRarity::Common).material, "c4");
    EXPECT_EQ(d().GetBeeLevelDataByLevel(3, BeeRarity::Rare).material, "r1");  // 3 mod 2 = 1
    EXPECT_EQ(d().GetBeeLevelDataByLevel(2, BeeRarity::Rare).material, "r0");
    // With only the Rare level-1 row left, level 0 finds no match and takes the first Rare row.
    d().beeLevelsData.erase(d().beeLevelsData.end() - 1);
    EXPECT_EQ(d().GetBeeLevelDataByLevel(0, BeeRarity::Rare).material, "r1");  // none matches: first of them
    EXPECT_EQ(d().GetBeeLevelDataByLevel(0, BeeRarity::Epic).material, "c0");  // no Epic rows: first row
}

TEST_F(CatalogueTest, EmptyTablesGiveDefaultsAndAnError) {
    eng::LogCapture log;
    // A second, unfilled catalogue, since the shared one already has its rows from SetUp.
    DataManager& empty = eng::World::Get().CreateObject("empty").AddComponent<DataManager>();
    EXPECT_EQ(empty.GetFlowerModelByLevel(3).model, "");
    EXPECT_EQ(empty.GetPriceByCurrencyType(0), 0);
    EXPECT_EQ(empty.GetRandomWildBeeHiveModel(), "");
    EXPECT_TRUE(log.Contains("has no rows", true));
}

TEST_F(CatalogueTest, WildHiveModelsAreDrawnUniformly) {
    d().wildBeeHiveModels = {"a", "b", "c"};
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) ++counts[d().GetRandomWildBeeHiveModel()[0] - 'a'];
    // Each model is expected 1000 times with a standard deviation of about 26, so an even draw
    // falls to 850 almost never.
    for (int c : counts) EXPECT_GT(c, 850);
}

}  // namespace
