#include "buildings/UpgradeHoneyBagButton.h"

#include "data/PlayerDataManager.h"
#include "frame/SettingsManager.h"

double UpgradeHoneyBagButton::Price() {
    return ValueOf(SettingsManager::Instance().upgradeBagCost);
}
long long UpgradeHoneyBagButton::ReportedLevel() {
    return Record().bagLevel;
}
