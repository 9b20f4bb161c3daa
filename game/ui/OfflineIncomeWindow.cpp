/*
 * Passes the accepted gold to GameManager and reports the advertisement's answer as "1" or "0";
 * the base window does the rest.
 */
#include "ui/OfflineIncomeWindow.h"

#include "flow/GameManager.h"

void OfflineIncomeWindow::Take(double gold) {
    GameManager::TakeOfflineIncome(gold);
}

void OfflineIncomeWindow::DoubleAnswered(bool watched) {
    reported.Invoke(kRewardTag, watched ? "1" : "0", "0");
}

OfflineIncomeWindow& CreateOfflineIncomeWindow() {
    return CreateGoldOfferWindow<OfflineIncomeWindow>(
        "OfflineIncomeCanvas", {"window.offline.title", "window.offline.note", "window.offline.take"});
}
