#pragma once
// One island of the pacing model (Pacing.h): the player's walk on arrival, his harvest, sales,
// upgrades and bees, step by step until the island is paid.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "tests/game/balance/Pacing.h"

class Level;

// What the model's player has between islands; a copy tries a price.
struct PacingPlayer {
    double t = 0, saved = 0, budget = 0, firstPurchase = -1;
    double nextAdvert = 0, powerUntil = 0, speedUntil = 0;  // the boosters run until then
    double honey = 0, bonusHoney = 0;                       // harvested so far
    int levelNumber = 0, totalDifficulty = 0, weaponLevel = 0, bagLevel = 0, beePowerLevel = 0;
    int64_t hireBeePoints = 0;
    std::vector<int> common, rare, epic;  // bee levels, oldest first
};

enum class PacingUpgrade { Hire, Weapon, Bag, BeePower };
struct PacingOffer {
    double price;
    PacingUpgrade kind;
};

class IslandPlay {
  public:
    // `level` stands for the current island: the formulas read its hire level and difficulty.
    IslandPlay(PacingPlayer& p, const PacingIsland& island, const PacingPace& pace, Level& level)
        : p_(p), island_(island), pace_(pace), level_(level) {}

    // Plays until the island is paid or `giveUpSeconds` have passed; returns whether it was paid.
    // The progress record follows the player's levels meanwhile.
    bool Play(double cost, double giveUpSeconds);

  private:
    struct Tier {
        double standing = 0, hp = 0, honey = 0, gold = 0;  // per flower
        bool bonus = false;
    };
    struct Mix {
        double standing = 0, keeperSeconds = 0, hp = 0, honey = 0, gold = 0;
    };
    struct Regrowth {
        double at;
        size_t tier;
        double count;
    };

    void Sync();
    void PlantTiers();
    void OpenChests(double cost);
    PacingOffer Cheapest();
    void Buy(const PacingOffer& o);
    void MergeAtHives();
    double BeeDamagePerSecond();
    void Sell();
    void Shop();
    Mix MixOf(bool bonus, double damage) const;
    void Take(bool bonus, const Mix& m, double flowers);
    void Harvest();

    PacingPlayer& p_;
    const PacingIsland& island_;
    const PacingPace& pace_;
    Level& level_;
    std::vector<Tier> tiers_;
    std::deque<Regrowth> regrowth_;
    int hivesLeft_ = 0;
    double bagHoney_ = 0, bagGold_ = 0, lastSale_ = 0;
};
