#pragma once
// The tuning manager: speeds, damage bases, selling rules, booster duration and the seven balance
// formulas that price upgrades and size the keeper and bees. Designer values come from the tuning
// content (ApplyContent); the initial values below apply to any field the designer leaves alone.
// Values are fixed after start except the formula references, which an A/B variant replaces.
#include <memory>

#include "balance/BalanceFormulae.h"
#include "core/Singleton.h"

// The designer values of the tuning manager (a plain struct, so content loads into it whole).
struct SettingsValues {
    float playerBaseDamage = 25;             // keeper damage curves
    float playerDamageUpgrade = 5;           // no code reads it
    float beesDamageMultiplier = 1;          // no code reads it
    float bagCapacityMultiplier = 1;         // bag capacity curves
    float bagScaleMultiplier = 1;            // honey bag size
    float basePlayerSpeed = 10;              // keeper walking speed, speed booster
    float baseBeeSpeed = 10;                 // bee flying speed
    bool noWorldSpaceUIs = false;            // use the root's station panels instead of world-space ones
    float boostersTime = 30;                 // seconds a booster runs
    float beeScaleAdditive = 0;              // no code reads it
    float flowerCollidersToggleRadius = 30;  // flowers farther from the keeper switch colliders off
    float sellCooldown = 0.05f;              // seconds between selling ticks
    float portionPerPiece = 100;             // a sold portion is at most bag capacity / this
    int sellEveryHoney = 5;                  // every n-th selling tick carries honey
    bool alwaysInteger = false;              // sold portions rounded up to whole units
};

class SettingsManager : public Singleton<SettingsManager>, public SettingsValues {
  public:
    // The seven formula roles (null until content is applied). Read them with ValueOf(role).
    std::shared_ptr<BalanceFormulae> hireBeeCost;              // hire button price
    std::shared_ptr<BalanceFormulae> upgradeBeeCost;           // bee power button price
    std::shared_ptr<BalanceFormulae> upgradePlayerDamageCost;  // weapon button price
    std::shared_ptr<BalanceFormulae> upgradeBagCost;           // bag button price
    std::shared_ptr<BalanceFormulae> beeDamage;                // factor of every bee's gather power
    std::shared_ptr<BalanceFormulae> playerDamage;             // keeper's base damage per hit
    std::shared_ptr<BalanceFormulae> playerBagCapacity;        // bag capacity in honey units
};
