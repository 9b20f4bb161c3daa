#pragma once
#include "buildings/UpgradeButton.h"

// Raises the honey bag's level (capacity).
class UpgradeHoneyBagButton : public LevelUpgradeButton<UpgradeHoneyBagButton> {
  public:
    static constexpr const char* kPlacement = "updatecountofcontainer";
    static double Price();
    static long long ReportedLevel();
};
