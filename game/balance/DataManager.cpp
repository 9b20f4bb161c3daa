/*
 * Answers the game's lookups from the tables inherited from CatalogueTables, without changing
 * them. Some lookups take a row by wrapped position, others search for a stored level or rarity,
 * and two compute a value past the designed rows. Several return references into the vectors, so
 * replacing or resizing a table leaves earlier results dangling. The price of leaving an island
 * also depends on Record() and the island in play.
 */
#include "balance/DataManager.h"

#include <cmath>

#include "balance/IslandInPlay.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// i modulo count with a non-negative result, so that the gold grade -1 maps to the last row.
size_t Wrap(int i, size_t count) {
    // Signed arithmetic matters: mixed with size_t, -1 would become a huge index. With 5 rows, -1
    // gives 4 and 7 gives 2. `count` must not be zero.
    long long c = static_cast<long long>(count);
    long long r = static_cast<long long>(i) % c;
    return static_cast<size_t>(r < 0 ? r + c : r);
}

// The fallback is static, so the returned reference stays valid. Each call logs again.
template <class Row>
const Row& EmptyTable(const char* table) {
    static const Row fallback{};
    eng::Log::Error(std::string("DataManager: table ") + table + " has no rows");
    return fallback;
}

template <class Row>
const Row& Wrapped(const std::vector<Row>& rows, int i, const char* table) {
    if (rows.empty()) return EmptyTable<Row>(table);
    return rows[Wrap(i, rows.size())];
}

}  // namespace

eng::vec4 DataManager::GetColorByCurrencyType(int currencyLevel) const {
    return Wrapped(flowerModelsData, currencyLevel, "flowerModelsData").color;
}

// Searches by the stored level, not the row's position, so nothing wraps here and the first of
// duplicate levels wins.
double DataManager::GetPriceByCurrencyType(int currencyLevel) const {
    for (const CurrencyData& c : currenciesData)
        if (c.currencyLevel == currencyLevel) return c.price;
    if (currenciesData.empty()) return EmptyTable<CurrencyData>("currenciesData").price;
    return currenciesData.front().price;
}

const BeeTypeData& DataManager::GetBeeDataByType(BeeRarity type) const {
    for (const BeeTypeData& b : beeTypesData)
        if (b.beeType == type) return b;
    if (beeTypesData.empty()) return EmptyTable<BeeTypeData>("beeTypesData");
    return beeTypesData.front();
}

const BeeLevelData& DataManager::GetBeeLevelDataByLevel(int level, BeeRarity type) const {
    const BeeLevelData* first = nullptr;
    size_t count = 0;
    for (const BeeLevelData& b : beeLevelsData)
        if (b.beeType == type) {
            if (!first) first = &b;
            ++count;
        }
    if (!first)
        return beeLevelsData.empty() ? EmptyTable<BeeLevelData>("beeLevelsData") : beeLevelsData.front();
    // With three rows of this rarity, level 4 becomes 1. This expects levels numbered from 0
    // without gaps; a gap falls through to the rarity's first row.
    int wanted = static_cast<int>(Wrap(level, count));
    for (const BeeLevelData& b : beeLevelsData)
        if (b.beeType == type && b.level == wanted) return b;
    return *first;
}

const FlowerModelData& DataManager::GetFlowerModelByLevel(int level) const {
    return Wrapped(flowerModelsData, level, "flowerModelsData");
}

const FlowerModelData& DataManager::GetBonusFlowerModelByLevel(int level) const {
    return Wrapped(bonusFlowerModelsData, level, "bonusFlowerModelsData");
}

FlowerData DataManager::GetFlowerDataByLevel(int level) const {
    if (level >= 0 && static_cast<size_t>(level) < flowersData.size())
        return flowersData[static_cast<size_t>(level)];
    // Negative levels come here too: -1 gives 0.4, while 3 past the table gives 15.625.
    double v = std::pow(kGrowth, static_cast<double>(level));
    return FlowerData{v, v};
}

double DataManager::GetChangeLevelCost() const {
    return GetChangeLevelCost(Record().levelNumber);
}

double DataManager::GetChangeLevelCost(int level) const {
    if (level >= 0 && static_cast<size_t>(level) < changeLevelCosts.size())
        return changeLevelCosts[static_cast<size_t>(level)];
    // From here `level` no longer matters; difficulty sets the price. A total of 3 plus an island
    // of 1 gives 2.5^3 * 25 = 390.625. With no island in play, its share is 0.
    const IslandInPlay* island = IslandInPlay::Source();
    int difficulty = Record().totalDifficulty + (island ? island->Difficulty() : 0);
    return std::pow(kGrowth, static_cast<double>(difficulty - 1)) * 100 * 0.25;
}

std::string DataManager::GetRandomWildBeeHiveModel() const {
    if (wildBeeHiveModels.empty()) return EmptyTable<std::string>("wildBeeHiveModels");
    // The table size is passed as an excluded upper bound, so the last index drawn is size - 1.
    return wildBeeHiveModels[static_cast<size_t>(
        eng::Random::Range(0, static_cast<int>(wildBeeHiveModels.size())))];
}
