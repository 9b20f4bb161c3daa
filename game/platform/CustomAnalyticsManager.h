#pragma once
// Listens to the game manager's progress events and offers named tracking points. Apart from
// resetting the island's play time it records nothing; reports go through SendPointMsg.
#include "core/Singleton.h"

class CustomAnalyticsManager : public Singleton<CustomAnalyticsManager> {
  public:
    void AfterInit() override;

    void TrackLevelTimeSpent();
    void TrackLevelCompleted() {}
    void TrackBeesPowerUpgrade() {}
    void TrackCummulatedBeesUpgrade() {}
    void TrackPlayerPowerUpgrade() {}
    void TrackPlayerBagUpgrade() {}
    void TrackBeesAmountUpgrade() {}
};
