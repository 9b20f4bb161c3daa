#pragma once
// The price and growth curves of the game. Each asset computes one number from one counter of the
// progress record, unless the designer listed explicit values for the first counter steps in
// `customValues` (entry i is the value for counter value i, returned as listed).
//
// Price classes (names beginning with Hire or Upgrade) cut results below 1,000,000 to a whole
// number toward zero; from 1,000,000 on a price keeps its fraction. Damage and capacity classes
// return their curve unrounded. Several classes exist per role because the A/B variants use
// different curves; the Control classes are the baseline ones.
//
// GetValue() has no side effects and is computed afresh on every call: callers call it whenever
// they refresh.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BalanceFormulae {
  public:
    virtual ~BalanceFormulae() = default;
    virtual double GetValue() const { return 0; }
    // The concrete class name ("HireBeeCostControl"), as content files name it.
    virtual std::string_view ClassName() const { return "BalanceFormulae"; }

    std::vector<double> customValues;  // designer overrides for counter values 0, 1, 2...

  protected:
    enum class Kind { Price, Curve };
    // The common frame: a listed custom value for counter n, else the curve, cut when a price.
    double Evaluate(int64_t n, Kind kind, double (*curve)(int64_t n)) const;
};

// f's value, or 0 when no asset fills that role (content not applied yet).
inline double ValueOf(const std::shared_ptr<BalanceFormulae>& f) {
    return f ? f->GetValue() : 0;
}

// Makes the asset of a class by its name; null for a name that is not one of the classes below.
std::shared_ptr<BalanceFormulae> MakeBalanceFormulae(std::string_view className);
// Every class name MakeBalanceFormulae knows, in declaration order.
const std::vector<std::string_view>& BalanceFormulaeClassNames();

#define MEADOWHIVE_FORMULA(Name)                                      \
    class Name : public BalanceFormulae {                             \
      public:                                                         \
        double GetValue() const override;                             \
        std::string_view ClassName() const override { return #Name; } \
    }

// Price in gold of the next hired bee; counter `hireBeePoints`.
MEADOWHIVE_FORMULA(HireBeeCost);  // late hires also follow the accumulated difficulty and island
MEADOWHIVE_FORMULA(HireBeeCost2);
MEADOWHIVE_FORMULA(HireBeeCostControl);
// Price of the next bee power level; counter `beePowerLevel`.
MEADOWHIVE_FORMULA(UpgradeBeeCost);
MEADOWHIVE_FORMULA(UpgradeBeeCostControl);
// Price of the next bag level; counter `bagLevel`.
MEADOWHIVE_FORMULA(UpgradeBagCost);
MEADOWHIVE_FORMULA(UpgradeBagCostControl);
// Price of the next weapon level; counter `weaponLevel`.
MEADOWHIVE_FORMULA(UpgradeDamageCost);
MEADOWHIVE_FORMULA(UpgradeDamageCostControl);
// Factor of every bee's gather power; counter `beePowerLevel`. Drops from level 39 to 40 by design.
MEADOWHIVE_FORMULA(BeeDamage);
MEADOWHIVE_FORMULA(BeeDamageControl);
// Keeper's base damage per hit; counter `weaponLevel`; uses the settings' `playerBaseDamage`.
MEADOWHIVE_FORMULA(PlayerDamage);
MEADOWHIVE_FORMULA(PlayerDamageControl);
// Bag capacity in honey units; counter `bagLevel`; uses the settings' `bagCapacityMultiplier`.
MEADOWHIVE_FORMULA(PlayerBagCapacityFormulae);
MEADOWHIVE_FORMULA(PlayerBagCapacityControl);
// Has no curve of its own: always 0, and its customValues are not consulted.
MEADOWHIVE_FORMULA(UpgradeDamageCost2);

#undef MEADOWHIVE_FORMULA
