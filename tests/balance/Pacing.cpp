#include "tests/balance/Pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/World.h"
#include "flow/LevelManager.h"
#include "frame/SettingsManager.h"

namespace {
constexpr double kHitInterval = 0.8, kWalkPerFlower = 1.5, kTripOverhead = 20, kUpgradeShare = 0.4;
constexpr double kFlowersPerIsland = 40, kRespawnSeconds = 300;
}  // namespace

PacingResult RunPacing(const std::vector<int>& difficulties) {
    int islands = static_cast<int>(difficulties.size());
    PacingResult result;
    SettingsManager& s = SettingsManager::Instance();
    DataManager& data = DataManager::Instance();
    PlayerDataManager& rec = Record();
    Level& level = eng::World::Get().CreateObject("PacingIsland").AddComponent<Level>();
    LevelManager::Instance().currentLevel = &level;

    double t = 0, saved = 0, budget = 0;
    int bees = 0;
    for (int island = 0; island < islands; ++island) {
        rec.levelNumber = island;
        level.hireBeeLevel = island / 2;
        level.difficult = difficulties[static_cast<size_t>(island)];
        FlowerData flower = data.GetFlowerDataByLevel(rec.totalDifficulty);
        double price = data.GetPriceByCurrencyType(rec.totalDifficulty);
        double cost = data.GetChangeLevelCost();
        double start = t;
        while (saved < cost) {
            double damage = ValueOf(s.playerDamage), capacity = ValueOf(s.playerBagCapacity);
            double perFlower = std::ceil(flower.hp / damage) * kHitInterval + kWalkPerFlower;
            double beePower =
                bees * data.GetBeeDataByType(BeeRarity::Common).baseGatherPower * ValueOf(s.beeDamage);
            double honeyPerSecond =
                std::min(flower.rewardValue / perFlower + beePower * flower.rewardValue / flower.hp,
                         kFlowersPerIsland * flower.rewardValue / kRespawnSeconds);
            // Honey for the island, or for the cheapest upgrade when the budget is short of it.
            struct Offer {
                double price;
                int kind;
            };
            auto cheapest = [&] {
                Offer o{ValueOf(s.hireBeeCost), 0};
                for (Offer c :
                     {Offer{ValueOf(s.upgradePlayerDamageCost), 1}, Offer{ValueOf(s.upgradeBagCost), 2},
                      Offer{bees > 0 ? ValueOf(s.upgradeBeeCost) : INFINITY, 3}})
                    if (c.price < o.price) o = c;
                return o;
            };
            double honey = std::min(capacity, (cost - saved) / (1 - kUpgradeShare) / price);
            double upgradeGap = cheapest().price - budget;
            if (upgradeGap > 0) honey = std::min(honey, upgradeGap / kUpgradeShare / price);
            honey = std::max(honey, std::min(capacity, 1.0));
            t += honey / honeyPerSecond + kTripOverhead;
            budget += kUpgradeShare * honey * price;
            saved += (1 - kUpgradeShare) * honey * price;
            for (Offer o = cheapest(); o.price <= budget; o = cheapest()) {
                budget -= o.price;
                if (result.firstPurchaseSeconds < 0) result.firstPurchaseSeconds = t;
                switch (o.kind) {
                    case 0:
                        ++bees;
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
        saved -= cost;
        rec.totalDifficulty += level.difficult;
        result.islandMinutes.push_back((t - start) / 60);
    }
    LevelManager::Instance().currentLevel = nullptr;
    return result;
}

std::vector<int> IslandDifficulties(size_t islands) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    fs::path dir = fs::path(MEADOWHIVE_CONTENT_DIR) / "islands";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind("Island", 0) == 0 && e.path().extension() == ".json")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<int> out;
    for (const fs::path& f : files) {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(f), nullptr, false);
        bool ok = j.is_object() && j.contains("difficult") && j["difficult"].is_number_integer();
        if (!ok) ADD_FAILURE() << f << " has no whole-number \"difficult\"";
        out.push_back(ok ? j["difficult"].get<int>() : 1);
    }
    if (out.size() < 3) {
        ADD_FAILURE() << "fewer than 3 designed islands in " << dir;
        return out;
    }
    for (size_t next = 2; out.size() < islands; next = next + 1 < files.size() ? next + 1 : 2)
        out.push_back(out[next]);
    out.resize(islands);
    return out;
}
