#pragma once
#include "buildings/UpgradeButton.h"

// Raises the keeper's weapon level (damage per hit).
class UpgradeWeaponButton : public LevelUpgradeButton<UpgradeWeaponButton> {
  public:
    static constexpr const char* kPlacement = "updatecountofsickle";
    static double Price();
    static long long ReportedLevel();
};
