/*
 * Hires one bee whichever way it is paid for: Purchase and a successful reward both end in Hire.
 */
#include "buildings/HireBeeButton.h"

#include "balance/SettingsManager.h"
#include "buildings/PlayerBase.h"
#include "data/PlayerDataManager.h"

double HireBeeButton::GetCost() const {
    return ValueOf(SettingsManager::Instance().hireBeeCost);
}

void HireBeeButton::Hire() {
    clicked.Invoke(PlayerBase::CurrentHiveLevel());
    Record().ChangeGold(0);
}

void HireBeeButton::OnRewarded(bool success) {
    if (success) Hire();
    // Failures are reported too; after a success the count is read once Hire has run.
    ReportReward("beeamount", success, Record().hiredBeesCount);
}
