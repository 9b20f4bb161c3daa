#pragma once
#include "buildings/UpgradeButton.h"
#include "engine/core/Event.h"

// Hires one bee. The event carries the hire level of the bee hive of the island the keeper is on
// (read at the moment of purchase), whichever panel the pressed button belongs to.
class HireBeeButton : public UpgradeButton {
  public:
    // Raised by a paid hire; the game manager answers (the bee), the sound cues too.
    static inline eng::Event<int> clicked;  // the hired bee's level

    double GetCost() const override;

  protected:
    void Purchase() const override { Hire(); }
    RewardCallback Rewarded() const override { return &OnRewarded; }
    const char* PlacementName() const override { return "beeamount"; }

  private:
    // Raises `clicked`, then ChangeGold(0) so that every price display refreshes at once.
    static void Hire();
    static void OnRewarded(bool success);
};
