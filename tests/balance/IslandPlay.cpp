#include "tests/balance/IslandPlay.h"

#include <algorithm>
#include <cmath>

#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"
#include "flow/Level.h"

namespace {

constexpr double kStep = 0.5;  // seconds of play per model step
constexpr double kRespawnSeconds = 300, kUpgradeShare = 0.4;
constexpr double kSellEvery = 60, kBagFull = 0.98;  // the bot's reasons to sell besides the island
constexpr double kBoostedPower = 3, kBoostedPeckCut = 0.3;
constexpr double kRareAreaCooldown = 4, kEpicAreaCooldown = 3;  // the bee templates' area abilities
constexpr int kMergeCount = 3;                                  // bees one merge takes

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

}  // namespace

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

PacingOffer IslandPlay::Cheapest() {
    SettingsManager& s = SettingsManager::Instance();
    bool hired = p_.hireBeePoints > 0;  // bee power is offered from the first hire on
    PacingOffer best{ValueOf(s.hireBeeCost), PacingUpgrade::Hire};
    for (PacingOffer o : {PacingOffer{ValueOf(s.upgradePlayerDamageCost), PacingUpgrade::Weapon},
                          PacingOffer{ValueOf(s.upgradeBagCost), PacingUpgrade::Bag},
                          PacingOffer{hired ? ValueOf(s.upgradeBeeCost) : INFINITY, PacingUpgrade::BeePower}})
        if (o.price < best.price) best = o;
    return best;
}

void IslandPlay::Buy(const PacingOffer& o) {
    if (p_.firstPurchase < 0) p_.firstPurchase = p_.t;
    int hire = level_.hireBeeLevel;
    switch (o.kind) {
        case PacingUpgrade::Hire:
            p_.common.push_back(hire);
            p_.hireBeePoints += hire <= 0 ? 1 : (hire + 1) * (hire + 1);
            MergeAtHives();
            break;
        case PacingUpgrade::Weapon:
            ++p_.weaponLevel;
            break;
        case PacingUpgrade::Bag:
            ++p_.bagLevel;
            break;
        case PacingUpgrade::BeePower:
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
    double factor =
        ValueOf(SettingsManager::Instance().beeDamage) * (p_.t < p_.powerUntil ? kBoostedPower : 1);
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
    for (PacingOffer o = Cheapest(); o.price <= p_.budget; o = Cheapest()) {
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
    double damage =
        ValueOf(SettingsManager::Instance().playerDamage) * (p_.t < p_.powerUntil ? kBoostedPower : 1);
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
