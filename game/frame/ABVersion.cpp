/*
 * Puts a variant's balance formulae, bee table, island list and island prices over the managers'
 * current ones, each substitution writing straight into the shared instance.
 */
#include "frame/ABVersion.h"

#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "island/LevelManager.h"

void ABVersion::ExecuteAll() {
    for (const auto& s : substitutions)
        if (s) s->Execute();
}

void SubstitutionBalance::Execute() {
    SettingsManager& s = SettingsManager::Instance();
    // None of the seven is checked for null, so a variant has to fill every role.
    s.hireBeeCost = hireBeeCost;
    s.upgradeBeeCost = upgradeBeeCost;
    s.upgradeBagCost = upgradeBagCost;
    s.upgradePlayerDamageCost = upgradePlayerDamageCost;
    s.beeDamage = beeDamage;
    s.playerBagCapacity = playerBagCapacity;
    s.playerDamage = playerDamage;
    DataManager::Instance().beeTypesData = beeTypesData;
}

void SubstitutionLevels::Execute() {
    LevelManager::Instance().levels = levels;
}

void SubstitutionIslandPrices::Execute() {
    DataManager::Instance().changeLevelCosts = changeLevelCosts;
}
