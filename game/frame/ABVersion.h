#pragma once
// A/B test variants. A variant carries a name and an ordered list of substitutions; applying it
// runs them in order, each replacing part of the tuning for the rest of the run (nothing restores
// the previous tuning). So a later balance substitution of the same variant wins over an earlier one.
#include <memory>
#include <string>
#include <vector>

#include "balance/BalanceFormulae.h"
#include "balance/CatalogueRows.h"

class Substitution {
  public:
    virtual ~Substitution() = default;
    virtual void Execute() {}
};

class ABVersion {
  public:
    std::string version;  // the variant's name, stored in the record's abVersion
    std::vector<std::shared_ptr<Substitution>> substitutions;

    void ExecuteAll();
};

// Replaces the seven formula roles of the settings (the assets are shared, not copied) and the
// catalogue's bee type table.
class SubstitutionBalance : public Substitution {
  public:
    std::shared_ptr<BalanceFormulae> hireBeeCost, upgradeBeeCost, upgradeBagCost, upgradePlayerDamageCost,
        beeDamage, playerBagCapacity, playerDamage;
    std::vector<BeeTypeData> beeTypesData;

    void Execute() override;
};

// Replaces the level manager's list of regular island templates (names of registered templates).
class SubstitutionLevels : public Substitution {
  public:
    std::vector<std::string> levels;

    void Execute() override;
};

// Replaces the catalogue's island prices (changeLevelCosts), so that a variant playing its own
// island order or curves keeps its own pace.
class SubstitutionIslandPrices : public Substitution {
  public:
    std::vector<float> changeLevelCosts;

    void Execute() override;
};
