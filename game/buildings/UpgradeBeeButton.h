#pragma once
#include "buildings/UpgradeButton.h"

// Raises the power of every bee. Greyed and untouchable until the first bee was hired.
class UpgradeBeeButton : public LevelUpgradeButton<UpgradeBeeButton> {
  public:
    static constexpr const char* kPlacement = "beequality";
    static double Price();
    static long long ReportedLevel();

  protected:
    bool Locked() const override;
    const char* LockReason() const override { return "lock.hireBeeFirst"; }
};
