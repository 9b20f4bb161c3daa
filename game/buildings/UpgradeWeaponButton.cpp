#include "buildings/UpgradeWeaponButton.h"

#include "data/PlayerDataManager.h"
#include "frame/SettingsManager.h"

double UpgradeWeaponButton::Price() {
    return ValueOf(SettingsManager::Instance().upgradePlayerDamageCost);
}
long long UpgradeWeaponButton::ReportedLevel() {
    return Record().weaponLevel;
}
