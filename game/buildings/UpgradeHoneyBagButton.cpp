/*
 * Prices the honey bag upgrade from the settings and reports the bag level on record.
 */
#include "buildings/UpgradeHoneyBagButton.h"

#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"

double UpgradeHoneyBagButton::Price() {
    return ValueOf(SettingsManager::Instance().upgradeBagCost);
}
long long UpgradeHoneyBagButton::ReportedLevel() {
    return Record().bagLevel;
}
