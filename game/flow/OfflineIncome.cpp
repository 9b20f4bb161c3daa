// The game manager's focus handling: time stamps, the save on leaving, and the offline income on
// coming back.
#include <algorithm>

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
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

// Each time away is counted once. The check takes the absence and moves lastExitTime to now at
// once, saved before the window shows: a crash or kill after this point (with the window open,
// or later in play) never offers the same time away again; the next check counts from here. So
// a game killed without a focus loss counts its last session as time away once, never the time
// before it again.
void GameManager::CheckOfflineIncome() {
    PlayerDataManager& r = Record();
    const eng::DateTime now = eng::Clock::UtcNow();
    const double seconds = now.SecondsSince(r.lastExitTime);
    r.lastExitTime = now;
    SavePlayerData();
    if (seconds > kOfflineMinimumSeconds && r.hireBeePoints >= 1) GiveOutIncome(seconds);
}

void GameManager::GiveOutIncome(double seconds) {
    const double most = static_cast<double>(Record().offlineIncomeMultiplier) *
                        DataManager::Instance().GetChangeLevelCost() * 0.5;
    const double amount = std::min(seconds, kOfflineMaximumSeconds) / kOfflineMaximumSeconds * most;
    eng::Log::Info("offline income: " + std::to_string(static_cast<long long>(seconds)) + " s away, " +
                   std::to_string(amount) + " gold offered of at most " + std::to_string(most));
    offlineIncomeOffered.Invoke(amount);
}

void GameManager::TakeOfflineIncome(double gold) {
    Record().ChangeGold(gold);
    PlayerDataManager::Save();  // the taken amount is on the device before anything else happens
}
