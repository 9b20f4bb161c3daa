#include "buildings/UpgradeBeeButton.h"

#include "data/PlayerDataManager.h"
#include "frame/SettingsManager.h"

double UpgradeBeeButton::Price() {
    return ValueOf(SettingsManager::Instance().upgradeBeeCost);
}
long long UpgradeBeeButton::ReportedLevel() {
    return Record().beePowerLevel;
}
bool UpgradeBeeButton::Locked() const {
    return Record().hireBeePoints == 0;
}
