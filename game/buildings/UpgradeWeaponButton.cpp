/*
 * Prices the weapon upgrade from the settings' damage cost and reports the recorded weapon level.
 */
#include "buildings/UpgradeWeaponButton.h"

#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"

double UpgradeWeaponButton::Price() {
    return ValueOf(SettingsManager::Instance().upgradePlayerDamageCost);
}
long long UpgradeWeaponButton::ReportedLevel() {
    return Record().weaponLevel;
}
