// The game manager's focus handling: time stamps, the save on leaving, and the offline income on
// coming back.
#include <algorithm>

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "flow/GameManager.h"

void GameManager::OnApplicationFocus(bool focused) {
    PlayerDataManager& r = Record();
    eng::DateTime now = eng::Clock::UtcNow();
    if (focused) {
        if (r.isFirstLaunch) {
            r.isFirstLaunch = false;
            r.playTimeStart = now;
            return;
        }
        CheckOfflineIncome();
        return;
    }
    r.levelTimeSpent += now.SecondsSince(r.playTimeStart);
    r.playTimeStart = now;
    r.lastExitTime = now;
    SavePlayerData();
}

void GameManager::CheckOfflineIncome() {
    const PlayerDataManager& r = Record();
    double seconds = eng::Clock::UtcNow().SecondsSince(r.lastExitTime);
    if (seconds > kOfflineMinimumSeconds && r.hireBeePoints >= 1) GiveOutIncome(seconds);
}

void GameManager::GiveOutIncome(double seconds) {
    double amount = std::min(seconds, kOfflineMaximumSeconds) / kOfflineMaximumSeconds *
                    static_cast<double>(Record().offlineIncomeMultiplier) *
                    DataManager::Instance().GetChangeLevelCost() * 0.5;
    offlineIncomeOffered.Invoke(amount);
}

void GameManager::TakeOfflineIncome(double gold) {
    Record().ChangeGold(gold);
}
