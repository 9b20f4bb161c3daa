/*
 * Prices the bee power upgrade from the settings, reports its recorded level, and stays locked
 * while hireBeePoints is zero.
 */
#include "buildings/UpgradeBeeButton.h"

#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"

double UpgradeBeeButton::Price() {
    return ValueOf(SettingsManager::Instance().upgradeBeeCost);
}
long long UpgradeBeeButton::ReportedLevel() {
    return Record().beePowerLevel;
}
bool UpgradeBeeButton::Locked() const {
    return Record().hireBeePoints == 0;
}
