#pragma once
// The game data catalogue: honey grades and prices, bee kinds and level looks, flower models and
// values per level, wild hive models, island prices and the reward icons. (Not the record store
// DataManagement::DataManager<T>.)
//
// Every lookup is total, so the game keeps working past the designed rows: an index past a table's
// end wraps around (a true modulo, so negative indices such as the gold grade -1 wrap too), falls
// back to the first row, or switches to growth by the factor 2.5 per step. A table without rows
// (content not applied) gives a default row and logs an error.
#include <string>
#include <vector>

#include "balance/CatalogueRows.h"
#include "core/Singleton.h"

// The designer tables (a plain struct, so content loads into it whole).
struct CatalogueTables {
    std::vector<CurrencyData> currenciesData;
    std::vector<BeeTypeData> beeTypesData;  // one row per rarity; an A/B variant replaces it whole
    std::vector<BeeLevelData> beeLevelsData;
    std::vector<FlowerModelData> flowerModelsData;
    std::vector<FlowerModelData> bonusFlowerModelsData;
    std::vector<FlowerData> flowersData;
    std::vector<std::string> wildBeeHiveModels;  // template names
    std::vector<float> changeLevelCosts;         // gold price of leaving island i, designed islands
    std::vector<std::string> rewardSprites;      // icons: 0 gold, 1 bee, 2 Power booster, 3 Speed booster
};

class DataManager : public Singleton<DataManager>, public CatalogueTables {
  public:
    static constexpr double kGrowth = 2.5;

    // Colour of the flower model at the wrapped index (the honey grade's colour).
    eng::vec4 GetColorByCurrencyType(int currencyLevel) const;
    // Price of the first grade row with that level, else the first row's price.
    double GetPriceByCurrencyType(int currencyLevel) const;
    // First row of that rarity, else the first row.
    const BeeTypeData& GetBeeDataByType(BeeRarity type) const;
    // Among the rows of that rarity: level wrapped by their count, then the row of that level, else
    // the first of them (the first row of all when the rarity has none).
    const BeeLevelData& GetBeeLevelDataByLevel(int level, BeeRarity type) const;
    const FlowerModelData& GetFlowerModelByLevel(int level) const;
    const FlowerModelData& GetBonusFlowerModelByLevel(int level) const;
    // The designed row, or past the table a row with hp = rewardValue = 2.5^level.
    FlowerData GetFlowerDataByLevel(int level) const;
    // Price of leaving the current island (the record's levelNumber).
    double GetChangeLevelCost() const;
    // The designed price, or past the table 25 * 2.5^(totalDifficulty + island difficulty - 1).
    double GetChangeLevelCost(int level) const;
    // A wild hive model template name chosen uniformly; empty when the table is empty.
    std::string GetRandomWildBeeHiveModel() const;
};
