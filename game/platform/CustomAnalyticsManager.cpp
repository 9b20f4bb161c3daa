#include "platform/CustomAnalyticsManager.h"

#include "data/PlayerDataManager.h"
#include "flow/GameManager.h"

void CustomAnalyticsManager::AfterInit() {
    // The tracking points are hooks for a future analytics back end; they are subscribed now so the
    // wiring is in place and visible.
    GameManager::beeHired.Add(*this, [this] { TrackBeesAmountUpgrade(); });
    GameManager::beesUpgraded.Add(*this, [this] { TrackBeesPowerUpgrade(); });
    GameManager::weaponUpgraded.Add(*this, [this] { TrackPlayerPowerUpgrade(); });
    GameManager::bagUpgraded.Add(*this, [this] { TrackPlayerBagUpgrade(); });
    GameManager::beesAmountUpgrade.Add(*this, [this] { TrackCummulatedBeesUpgrade(); });
    GameManager::newMinuteInGame.Add(*this, [](int64_t) {});
}

void CustomAnalyticsManager::TrackLevelTimeSpent() { Record().levelTimeSpent = 0; }
