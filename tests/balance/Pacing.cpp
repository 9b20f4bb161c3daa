#include "tests/balance/Pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/World.h"
#include "flow/LevelManager.h"
#include "frame/SettingsManager.h"

namespace {

constexpr double kStep = 0.5;  // seconds of play per model step
constexpr double kRespawnSeconds = 300, kUpgradeShare = 0.4;
constexpr double kSellEvery = 60, kBagFull = 0.98;  // the bot's reasons to sell besides the island
constexpr double kBoostedPower = 3, kBoostedPeckCut = 0.3;
constexpr double kRareAreaCooldown = 4, kEpicAreaCooldown = 3;  // the bee templates' area abilities
constexpr int kMergeCount = 3;                                   // bees one merge takes

// What the player has between islands; a copy tries a price.
struct Player {
    double t = 0, saved = 0, budget = 0, firstPurchase = -1;
    double nextAdvert = 0, powerUntil = 0, speedUntil = 0;  // the boosters run until then
    int levelNumber = 0, totalDifficulty = 0, weaponLevel = 0, bagLevel = 0, beePowerLevel = 0;
    int64_t hireBeePoints = 0;
    std::vector<int> common, rare, epic;  // bee levels, oldest first
};

enum class Kind { Hire, Weapon, Bag, BeePower };
struct Offer {
    double price;
    Kind kind;
};

int CountLevel(const std::vector<int>& bees, int level) {
    return static_cast<int>(std::count(bees.begin(), bees.end(), level));
}
// Takes the `n` oldest bees of `level` and adds one of level + 1.
void MergeOldest(std::vector<int>& bees, int level, int n) {
    for (int taken = 0; taken < n; ++taken) bees.erase(std::find(bees.begin(), bees.end(), level));
    bees.push_back(level + 1);
}

// The island's hire level rose to `hire`: k bees of the level before become ceil(k / 3).
void MergeToHireLevel(std::vector<int>& common, int hire) {
    int k = CountLevel(common, hire - 1);
    common.erase(std::remove(common.begin(), common.end(), hire - 1), common.end());
    common.insert(common.end(), static_cast<size_t>((k + kMergeCount - 1) / kMergeCount), hire);
}

// A tamed bee joins; a fourth of its kind and level merges the three oldest.
void Tame(std::vector<int>& bees) {
    bees.push_back(0);
    if (CountLevel(bees, 0) > kMergeCount) MergeOldest(bees, 0, kMergeCount);
}

class IslandPlay {
  public:
    IslandPlay(Player& p, const PacingIsland& island, const PacingPace& pace, Level& level)
        : p_(p), island_(island), pace_(pace), level_(level) {}

    // Plays until the island is paid or `giveUpSeconds` have passed; returns whether it was paid.
    bool Play(double cost, double giveUpSeconds);

  private:
    struct Tier {
        double standing = 0, hp = 0, honey = 0, gold = 0;  // per flower
    };
    struct Regrowth {
        double at;
        size_t tier;
        double count;
    };

    void Sync();
    Offer Cheapest();
    void Buy(const Offer& o);
    void MergeAtHives();
    double BeeDamagePerSecond();
    void Sell();
    void Shop();
    void Harvest();

    Player& p_;
    const PacingIsland& island_;
    const PacingPace& pace_;
    Level& level_;
    std::vector<Tier> tiers_;
    std::deque<Regrowth> regrowth_;
    int hivesLeft_ = 0;
    double bagHoney_ = 0, bagGold_ = 0, lastSale_ = 0;
};

void IslandPlay::Sync() {
    PlayerDataManager& rec = Record();
    rec.levelNumber = p_.levelNumber;
    rec.totalDifficulty = p_.totalDifficulty;
    rec.weaponLevel = p_.weaponLevel;
    rec.bagLevel = p_.bagLevel;
    rec.beePowerLevel = p_.beePowerLevel;
    rec.hireBeePoints = p_.hireBeePoints;
    level_.hireBeeLevel = p_.levelNumber / 2;
    level_.difficult = island_.difficulty;
}

Offer IslandPlay::Cheapest() {
    SettingsManager& s = SettingsManager::Instance();
    bool hired = p_.hireBeePoints > 0;  // bee power is offered from the first hire on
    Offer best{ValueOf(s.hireBeeCost), Kind::Hire};
    for (Offer o : {Offer{ValueOf(s.upgradePlayerDamageCost), Kind::Weapon},
                    Offer{ValueOf(s.upgradeBagCost), Kind::Bag},
                    Offer{hired ? ValueOf(s.upgradeBeeCost) : INFINITY, Kind::BeePower}})
        if (o.price < best.price) best = o;
    return best;
}

void IslandPlay::Buy(const Offer& o) {
    if (p_.firstPurchase < 0) p_.firstPurchase = p_.t;
    int hire = level_.hireBeeLevel;
    switch (o.kind) {
        case Kind::Hire:
            p_.common.push_back(hire);
            p_.hireBeePoints += hire <= 0 ? 1 : (hire + 1) * (hire + 1);
            MergeAtHives();
            break;
        case Kind::Weapon:
            ++p_.weaponLevel;
            break;
        case Kind::Bag:
            ++p_.bagLevel;
            break;
        case Kind::BeePower:
            ++p_.beePowerLevel;
            break;
    }
    Sync();
}

// A wild hive turns three bees of the hire level into one of the next level, once per hive.
void IslandPlay::MergeAtHives() {
    int hire = level_.hireBeeLevel;
    while (hivesLeft_ > 0 && CountLevel(p_.common, hire) >= kMergeCount) {
        MergeOldest(p_.common, hire, kMergeCount);
        --hivesLeft_;
    }
}

double IslandPlay::BeeDamagePerSecond() {
    const DataManager& data = DataManager::Instance();
    double factor = ValueOf(SettingsManager::Instance().beeDamage) * (p_.t < p_.powerUntil ? kBoostedPower : 1);
    double pecksPerSecond = 1 / (1 - (p_.t < p_.speedUntil ? kBoostedPeckCut : 0));
    int hire = level_.hireBeeLevel;
    double common = 0;
    for (int lv : p_.common) {
        // The hire level's bees peck with the base power; older ones with less, newer with more.
        double a = lv - hire + 1;
        common += a * a;
    }
    double rare = 0, epic = 0;
    for (int lv : p_.rare) rare += lv + 1;
    for (int lv : p_.epic) epic += lv + 1;
    double power = common * data.GetBeeDataByType(BeeRarity::Common).baseGatherPower * pecksPerSecond +
                   rare * data.GetBeeDataByType(BeeRarity::Rare).baseGatherPower *
                       (pecksPerSecond + pace_.areaFlowers / kRareAreaCooldown) +
                   epic * data.GetBeeDataByType(BeeRarity::Epic).baseGatherPower *
                       (pecksPerSecond + pace_.areaFlowers / kEpicAreaCooldown);
    return pace_.beeWork * factor * power;
}

void IslandPlay::Sell() {
    p_.t += pace_.tripSeconds;
    lastSale_ = p_.t;
    p_.budget += kUpgradeShare * bagGold_;
    p_.saved += (1 - kUpgradeShare) * bagGold_;
    bagHoney_ = bagGold_ = 0;
}

void IslandPlay::Shop() {
    for (Offer o = Cheapest(); o.price <= p_.budget; o = Cheapest()) {
        p_.budget -= o.price;
        Buy(o);
    }
}

// One step at the flowers: the keeper's swings and the bees' pecks on the standing mix of tiers
// (the keeper takes the nearest flower, whatever its tier, and his bees fly to those near him).
void IslandPlay::Harvest() {
    double standing = 0;
    for (const Tier& tier : tiers_) standing += tier.standing;
    if (standing <= 1e-9) return;  // everything is down: he waits for the regrowth
    double damage = ValueOf(SettingsManager::Instance().playerDamage) * (p_.t < p_.powerUntil ? kBoostedPower : 1);
    double keeperSeconds = 0, hp = 0, honey = 0, gold = 0;  // per flower of the standing mix
    for (const Tier& tier : tiers_) {
        double w = tier.standing / standing;
        keeperSeconds += w * (std::ceil(tier.hp / damage) * pace_.hitInterval + pace_.walkPerFlower);
        hp += w * tier.hp;
        honey += w * tier.honey;
        gold += w * tier.gold;
    }
    double capacity = ValueOf(SettingsManager::Instance().playerBagCapacity);
    double flowers = kStep / keeperSeconds + kStep * BeeDamagePerSecond() / hp;
    flowers = std::min({flowers, standing, (capacity - bagHoney_) / honey});
    bagHoney_ += flowers * honey;
    bagGold_ += flowers * gold;
    for (size_t t = 0; t < tiers_.size(); ++t) {
        double n = flowers * tiers_[t].standing / standing;
        tiers_[t].standing -= n;
        regrowth_.push_back({p_.t + kRespawnSeconds, t, n});
    }
}

bool IslandPlay::Play(double cost, double giveUpSeconds) {
    Sync();
    int hire = level_.hireBeeLevel;
    if (p_.levelNumber % 2 == 0) MergeToHireLevel(p_.common, hire);
    const DataManager& data = DataManager::Instance();
    for (size_t t = 0; t < island_.flowersPerTier.size(); ++t) {
        int lv = p_.totalDifficulty + static_cast<int>(t);
        FlowerData f = data.GetFlowerDataByLevel(lv);
        tiers_.push_back({double(island_.flowersPerTier[t]), f.hp, f.rewardValue,
                          f.rewardValue * data.GetPriceByCurrencyType(lv)});
    }
    double start = p_.t;
    // The walk on arrival: the wild bees (Rare, Epic, Rare, ... by hive number) and the hives.
    for (int hive = 1; hive <= island_.wildHives; ++hive) Tame(hive % 2 == 0 ? p_.epic : p_.rare);
    hivesLeft_ = island_.wildHives;
    MergeAtHives();
    p_.t += pace_.tourSeconds;
    double boosterSeconds = SettingsManager::Instance().boostersTime;
    p_.powerUntil = p_.speedUntil = p_.t + boosterSeconds;  // the island's two pickups
    lastSale_ = p_.t;
    while (p_.t - start <= giveUpSeconds) {
        while (!regrowth_.empty() && regrowth_.front().at <= p_.t) {
            tiers_[regrowth_.front().tier].standing += regrowth_.front().count;
            regrowth_.pop_front();
        }
        if (p_.t >= p_.nextAdvert) {  // a power booster for an advertisement
            p_.nextAdvert += pace_.advertEvery;
            p_.powerUntil = std::max(p_.powerUntil, p_.t) + boosterSeconds;
        }
        double gold = p_.saved + p_.budget;
        double capacity = ValueOf(SettingsManager::Instance().playerBagCapacity);
        bool pays = gold < cost && gold + bagGold_ >= cost;
        if (bagHoney_ > 0 && (bagHoney_ >= kBagFull * capacity || p_.t - lastSale_ >= kSellEvery || pays)) {
            Sell();
            gold = p_.saved + p_.budget;
        }
        if (gold >= cost) {
            // Paid from all the gold before any upgrade; the budget keeps what is left of it.
            p_.budget = std::min(p_.budget, gold - cost);
            p_.saved = gold - cost - p_.budget;
            ++p_.levelNumber;
            p_.totalDifficulty += island_.difficulty;
            return true;
        }
        Shop();
        Harvest();
        p_.t += kStep;
    }
    return false;
}

// The model's island object, set as the current island for the formulas that read it.
Level& ModelIsland() {
    Level& level = eng::World::Get().CreateObject("PacingIsland").AddComponent<Level>();
    LevelManager::Instance().currentLevel = &level;
    return level;
}

Player StartingPlayer(const PacingPace& pace) {
    Player p;
    p.nextAdvert = pace.advertEvery;
    return p;
}

double RoundToTwoDigits(double x, bool up) {
    double unit = std::pow(10.0, std::floor(std::log10(x)) - 1);
    return (up ? std::ceil(x / unit) : std::floor(x / unit)) * unit;
}

}  // namespace

PacingResult RunPacing(const std::vector<PacingIsland>& islands, const PacingPace& pace,
                       double giveUpMinutes) {
    PacingResult result;
    Level& level = ModelIsland();
    Player p = StartingPlayer(pace);
    for (const PacingIsland& island : islands) {
        double start = p.t;
        Record().levelNumber = p.levelNumber;
        Record().totalDifficulty = p.totalDifficulty;
        level.difficult = island.difficulty;
        double cost = DataManager::Instance().GetChangeLevelCost();
        bool paid = IslandPlay(p, island, pace, level).Play(cost, giveUpMinutes * 60);
        result.islandMinutes.push_back((p.t - start) / 60);
        if (!paid) break;
    }
    result.firstPurchaseSeconds = p.firstPurchase;
    LevelManager::Instance().currentLevel = nullptr;
    return result;
}

std::vector<double> FitIslandPrices(const std::vector<PacingIsland>& islands, const PacingPace& pace,
                                    const std::vector<double>& targetMinutes) {
    std::vector<double> prices;
    Level& level = ModelIsland();
    Player p = StartingPlayer(pace);
    for (size_t i = 0; i < islands.size() && i < targetMinutes.size(); ++i) {
        double target = targetMinutes[i] * 60;
        auto seconds = [&](double price, Player* keep) {
            Player trial = p;
            IslandPlay(trial, islands[i], pace, level).Play(price, 4 * target);
            if (keep) *keep = trial;
            return trial.t - p.t;
        };
        // The time on an island grows with its price: halve the range in log until it is narrow.
        double lo = 1, hi = 1e38;
        for (int n = 0; n < 100 && hi / lo > 1.001; ++n) {
            double mid = std::sqrt(lo * hi);
            (seconds(mid, nullptr) < target ? lo : hi) = mid;
        }
        double down = RoundToTwoDigits(lo, false), up = RoundToTwoDigits(lo, true);
        double price = std::abs(seconds(down, nullptr) - target) <= std::abs(seconds(up, nullptr) - target) ? down : up;
        seconds(price, &p);
        prices.push_back(price);
    }
    LevelManager::Instance().currentLevel = nullptr;
    return prices;
}

std::vector<PacingIsland> PacingIslands(std::size_t count, const std::string& variant) {
    std::vector<PacingIsland> out;
    const BalanceContent* content = LoadedContent();
    if (!content) {
        ADD_FAILURE() << "no content loaded";
        return out;
    }
    auto model = [](const IslandData& data) {
        PacingIsland island;
        island.name = data.name;
        island.difficulty = data.difficult;
        island.bonus = data.bonus;
        for (const IslandPatchData& p : data.patches) {
            if (island.flowersPerTier.size() <= size_t(p.tier)) island.flowersPerTier.resize(size_t(p.tier) + 1);
            island.flowersPerTier[size_t(p.tier)] += p.count;
        }
        while (data.places.count("WildHive" + std::to_string(island.wildHives + 1))) ++island.wildHives;
        return island;
    };
    std::vector<std::string> order;
    for (const VariantDef& v : content->variants)
        if (v.version == variant)
            for (const SubstitutionDef& s : v.substitutions)
                if (s.kind == SubstitutionDef::Kind::Levels) order = s.levels;
    std::vector<PacingIsland> regular;
    const IslandData* bonus = nullptr;
    for (const IslandData& data : content->islands) {
        if (data.bonus && !bonus) bonus = &data;  // the game draws one; the model takes the first
        if (order.empty() && !data.bonus) regular.push_back(model(data));
    }
    for (const std::string& name : order)  // the variant's list, in its order
        for (const IslandData& data : content->islands)
            if (name == data.name) regular.push_back(model(data));
    if (regular.size() < 3 || !bonus) {
        ADD_FAILURE() << "the content needs 3 regular islands and a bonus island";
        return out;
    }
    bool lastWasBonus = false;
    for (size_t index = 0, next = 2; out.size() < count; ++index) {
        // Completing a regular island from the fourth on rolls a bonus island, which always comes.
        if (index >= 4 && !lastWasBonus) {
            out.push_back(model(*bonus));
            lastWasBonus = true;
            continue;
        }
        lastWasBonus = false;
        if (index < regular.size()) {
            out.push_back(regular[index]);
        } else {
            out.push_back(regular[next]);
            next = next + 1 < regular.size() ? next + 1 : 2;
        }
    }
    return out;
}
