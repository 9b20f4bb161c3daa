#include "tests/game/balance/IslandPlay.h"

#include <algorithm>
#include <cmath>

#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "chests/RewardMoney.h"
#include "data/PlayerDataManager.h"
#include "island/Level.h"
#include "world/BonusFlower.h"

namespace {

constexpr double kStep = 0.5;  // seconds of play per model step
constexpr double kRespawnSeconds = 300, kUpgradeShare = 0.4;
constexpr double kSellEvery = 60, kBagFull = 0.98;  // the bot's reasons to sell besides the island
constexpr double kBoostedPower = 3, kBoostedPeckCut = 0.3;
constexpr double kRareAreaCooldown = 4, kEpicAreaCooldown = 3;  // the bee templates' area abilities
constexpr int kMergeCount = 3;                                  // bees one merge takes
constexpr double kAdvertWorth = 0.05;  // the bot doubles a chest's gold worth this share of the price

// What one gold reward pays on average, as a share of the island price: the amount at the
// opening and once more from the money window, or twice more for an advertisement.
double ChestGoldShare() {
    double sum = 0;
    for (int k = RewardMoney::kLeastDivisor; k <= RewardMoney::kMostDivisor; ++k)
        sum += (1.0 / k >= kAdvertWorth ? 3.0 : 2.0) / k;
    return sum / (RewardMoney::kMostDivisor - RewardMoney::kLeastDivisor + 1);
}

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

// The standing mix of the ordinary or of the bonus flowers: how many stand and, per flower of
// the mix, the keeper's time at `damage`, the health and what it pays.
IslandPlay::Mix IslandPlay::MixOf(bool bonus, double damage) const {
    Mix m;
    for (const Tier& tier : tiers_)
        if (tier.bonus == bonus) m.standing += tier.standing;
    if (m.standing <= 1e-9) return m;
    for (const Tier& tier : tiers_) {
        if (tier.bonus != bonus) continue;
        double w = tier.standing / m.standing;
        m.keeperSeconds += w * (std::ceil(tier.hp / damage) * pace_.hitInterval + pace_.walkPerFlower);
        m.hp += w * tier.hp;
        m.honey += w * tier.honey;
        m.gold += w * tier.gold;
    }
    return m;
}

// `flowers` of the mix go down, in the proportions of its tiers, and come back 300 s later.
void IslandPlay::Take(bool bonus, const Mix& m, double flowers) {
    bagHoney_ += flowers * m.honey;
    bagGold_ += flowers * m.gold;
    p_.honey += flowers * m.honey;
    if (bonus) p_.bonusHoney += flowers * m.honey;
    for (size_t t = 0; t < tiers_.size(); ++t) {
        if (tiers_[t].bonus != bonus) continue;
        double n = flowers * tiers_[t].standing / m.standing;
        tiers_[t].standing -= n;
        regrowth_.push_back({p_.t + kRespawnSeconds, t, n});
    }
}

// One step at the flowers. The keeper swings at the nearest ordinary flower, whatever its tier;
// his bees fly to a standing bonus flower first (it stands on his way and takes several at once)
// and to the ordinary ones near him otherwise. A full bag stops the harvest: the rest waits.
void IslandPlay::Harvest() {
    double damage =
        ValueOf(SettingsManager::Instance().playerDamage) * (p_.t < p_.powerUntil ? kBoostedPower : 1);
    double free = ValueOf(SettingsManager::Instance().playerBagCapacity) - bagHoney_;
    double bees = kStep * BeeDamagePerSecond();
    Mix bonus = MixOf(true, damage);
    if (bonus.standing > 1e-9) {
        double n = std::min({bees / bonus.hp, bonus.standing, free / bonus.honey});
        Take(true, bonus, n);
        free -= n * bonus.honey;
        bees = 0;
    }
    Mix ordinary = MixOf(false, damage);
    if (ordinary.standing <= 1e-9 || free <= 0) return;  // all down: he waits for the regrowth
    double n = kStep / ordinary.keeperSeconds + bees / ordinary.hp;
    Take(false, ordinary, std::min({n, ordinary.standing, free / ordinary.honey}));
}

// The island's flowers by tier, the bonus flowers as tiers of their own: fifty flowers' honey for
// twenty flowers' health.
void IslandPlay::PlantTiers() {
    const DataManager& data = DataManager::Instance();
    auto plant = [&](const std::vector<int>& perTier, bool bonus) {
        for (size_t t = 0; t < perTier.size(); ++t) {
            int lv = p_.totalDifficulty + static_cast<int>(t);
            FlowerData f = data.GetFlowerDataByLevel(lv);
            double hp = bonus ? f.hp * BonusFlower::kHPFactor : f.hp;
            double honey = bonus ? f.rewardValue * BonusFlower::kRewardFactor : f.rewardValue;
            tiers_.push_back({double(perTier[t]), hp, honey, honey * data.GetPriceByCurrencyType(lv), bonus});
        }
    };
    plant(island_.flowersPerTier, false);
    plant(island_.bonusFlowersPerTier, true);
}

// The chests on the arrival walk: gold split as every gain of gold is, bees of the hire level,
// and their boosters run after the island's two pickups.
void IslandPlay::OpenChests(double cost) {
    double gold = island_.chestGold * ChestGoldShare() * cost;
    p_.budget += kUpgradeShare * gold;
    p_.saved += (1 - kUpgradeShare) * gold;
    for (int n = static_cast<int>(std::lround(island_.chestBees)); n > 0; --n) {
        p_.common.push_back(level_.hireBeeLevel);
        MergeAtHives();
    }
    double boosterSeconds = SettingsManager::Instance().boostersTime;
    p_.powerUntil += island_.chestPower * boosterSeconds;
    p_.speedUntil += island_.chestSpeed * boosterSeconds;
}

bool IslandPlay::Play(double cost, double giveUpSeconds) {
    Sync();
    int hire = level_.hireBeeLevel;
    if (p_.levelNumber % 2 == 0) MergeToHireLevel(p_.common, hire);
    PlantTiers();
    double start = p_.t;
    // The walk on arrival: the wild bees (Rare, Epic, Rare, ... by hive number) and the hives.
    for (int hive = 1; hive <= island_.wildHives; ++hive) Tame(hive % 2 == 0 ? p_.epic : p_.rare);
    hivesLeft_ = island_.wildHives;
    MergeAtHives();
    p_.t += pace_.tourSeconds;
    double boosterSeconds = SettingsManager::Instance().boostersTime;
    p_.powerUntil = p_.speedUntil = p_.t + boosterSeconds;  // the island's two pickups
    OpenChests(cost);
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
