/*
 * Simulates a keeper and his bees earning their way through a list of islands, and builds that
 * list from the loaded content. RunPacing keeps one clock in seconds for the whole run: each round
 * plans how much honey to fetch, picks flowers until the bag holds it, sells, splits the gold and
 * buys upgrades. Purchases raise levels in the shared progress record, and prices and powers are
 * read again for the next round. PacingIslands needs the content loaded first.
 */
#include "tests/balance/Pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/World.h"
#include "flow/LevelManager.h"

namespace {
constexpr double kRespawnSeconds = 300, kUpgradeShare = 0.4;
}  // namespace

// Each island needs at least one flower with a reward, since the averages divide by the flower
// count and by the honey total.
PacingResult RunPacing(const std::vector<PacingIsland>& islands, const PacingPace& pace,
                       double giveUpMinutes) {
    PacingResult result;
    SettingsManager& s = SettingsManager::Instance();
    DataManager& data = DataManager::Instance();
    PlayerDataManager& rec = Record();
    Level& level = eng::World::Get().CreateObject("PacingIsland").AddComponent<Level>();
    LevelManager::Instance().currentLevel = &level;

    // Clock, savings, budget and bees carry over from island to island; the standing flowers start
    // afresh on each.
    double t = 0, saved = 0, budget = 0;
    int bees = 0;
    struct Offer {
        double price;
        int kind;  // 0 hire, 1 weapon, 2 bag, 3 bee power
    };
    auto cheapest = [&] {
        // Ties go to the earlier kind because the comparison is strict. Without bees, bee power
        // costs infinity and so never wins.
        Offer o{ValueOf(s.hireBeeCost), 0};
        for (Offer c : {Offer{ValueOf(s.upgradePlayerDamageCost), 1}, Offer{ValueOf(s.upgradeBagCost), 2},
                        Offer{bees > 0 ? ValueOf(s.upgradeBeeCost) : INFINITY, 3}})
            if (c.price < o.price) o = c;
        return o;
    };
    for (size_t index = 0; index < islands.size(); ++index) {
        const PacingIsland& island = islands[index];
        rec.levelNumber = static_cast<int>(index);
        level.hireBeeLevel = rec.levelNumber / 2;
        level.difficult = island.difficulty;
        // The island's average flower.
        double count = 0, hp = 0, honey = 0, value = 0;
        for (size_t tier = 0; tier < island.flowersPerTier.size(); ++tier) {
            int lv = rec.totalDifficulty + static_cast<int>(tier);
            double n = island.flowersPerTier[tier];
            FlowerData f = data.GetFlowerDataByLevel(lv);
            count += n;
            hp += n * f.hp;
            honey += n * f.rewardValue;
            value += n * f.rewardValue * data.GetPriceByCurrencyType(lv);
        }
        // Weighted by honey, so it must be taken before `honey` becomes an average: 2 flowers of 3
        // honey at price 1 and 1 of 6 at price 2 give 18 / 12 = 1.5.
        double pricePerHoney = value / honey;
        hp /= count;
        honey /= count;
        double cost = data.GetChangeLevelCost();
        double start = t;
        int standing = static_cast<int>(count);
        std::deque<double> comingBack;  // when harvested flowers return, earliest first
        while (saved < cost && t - start <= giveUpMinutes * 60) {
            // Honey for the island, or for the cheapest upgrade when the budget is short of it.
            double damage = ValueOf(s.playerDamage), capacity = ValueOf(s.playerBagCapacity);
            // With 60 gold missing, the sale must bring 60 / 0.6 = 100, which at a price of 2 is
            // 50 honey.
            double wanted = std::min(capacity, (cost - saved) / (1 - kUpgradeShare) / pricePerHoney);
            double upgradeGap = cheapest().price - budget;
            if (upgradeGap > 0) wanted = std::min(wanted, upgradeGap / kUpgradeShare / pricePerHoney);
            // Keeper and bees together take one flower in `perFlower`.
            double beePower =
                bees * data.GetBeeDataByType(BeeRarity::Common).baseGatherPower * ValueOf(s.beeDamage);
            // Hits are whole: 10 hp at 4 damage takes 3 hits, so 3 * 1.2 + 2.5 = 6.1 s a flower at
            // the default pace.
            double keeperRate = 1 / (std::ceil(hp / damage) * pace.hitInterval + pace.walkPerFlower);
            double perFlower = 1 / (keeperRate + beePower / hp);
            double bag = 0;
            while (bag < wanted) {
                while (!comingBack.empty() && comingBack.front() <= t) comingBack.pop_front(), ++standing;
                if (standing == 0) {
                    // The clock jumps to the earliest return. The queue stays in time order
                    // because `t` only grows and the delay is constant.
                    t = comingBack.front();
                    continue;
                }
                --standing;
                t += perFlower;
                comingBack.push_back(t + kRespawnSeconds);
                bag += honey;
            }
            t += pace.tripSeconds;
            // The last flower may overfill the bag; what exceeds the capacity brings no gold.
            double gold = std::min(bag, capacity) * pricePerHoney;
            budget += kUpgradeShare * gold;
            saved += (1 - kUpgradeShare) * gold;
            for (Offer o = cheapest(); o.price <= budget; o = cheapest()) {
                budget -= o.price;
                if (result.firstPurchaseSeconds < 0) result.firstPurchaseSeconds = t;
                switch (o.kind) {
                    case 0:
                        ++bees;
                        // Hire level 0 gives 1 point, level 1 gives 4, level 2 gives 9.
                        rec.hireBeePoints +=
                            level.hireBeeLevel <= 0 ? 1 : (level.hireBeeLevel + 1) * (level.hireBeeLevel + 1);
                        break;
                    case 1:
                        ++rec.weaponLevel;
                        break;
                    case 2:
                        ++rec.bagLevel;
                        break;
                    default:
                        ++rec.beePowerLevel;
                        break;
                }
            }
        }
        // Recorded before the check below, so an island given up still has its time, as the last
        // entry.
        result.islandMinutes.push_back((t - start) / 60);
        if (saved < cost) break;
        saved -= cost;
        rec.totalDifficulty += island.difficulty;
    }
    LevelManager::Instance().currentLevel = nullptr;
    return result;
}

std::vector<PacingIsland> PacingIslands(std::size_t count) {
    std::vector<PacingIsland> out;
    const BalanceContent* content = LoadedContent();
    if (!content) {
        ADD_FAILURE() << "no content loaded";
        return out;
    }
    for (const IslandData& data : content->islands) {
        if (data.bonus) continue;
        PacingIsland island;
        island.difficulty = data.difficult;
        for (const IslandPatchData& p : data.patches) {
            // Patches come in no fixed tier order: a first patch of tier 2 makes three entries,
            // the lower two at zero.
            if (island.flowersPerTier.size() <= size_t(p.tier))
                island.flowersPerTier.resize(size_t(p.tier) + 1);
            island.flowersPerTier[size_t(p.tier)] += p.count;
        }
        out.push_back(island);
    }
    // The loaded content holds at least 3 regular islands; repeats follow from the third on.
    size_t designed = out.size();
    // With 5 designed islands the added indices run 2, 3, 4, 2, 3 and so on.
    for (size_t next = 2; out.size() < count; next = next + 1 < designed ? next + 1 : 2)
        out.push_back(out[next]);
    out.resize(count);
    return out;
}
