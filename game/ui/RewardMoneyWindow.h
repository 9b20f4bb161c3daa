#pragma once
// The chest's money window: the gold a chest just paid, shown short ("1.2k"); OK pays it once more,
// "x2 AD" asks for a rewarded advertisement ("DoubleGold") and pays it twice more when watched.
// So a chest's gold A brings 2A in all, or 3A with the advertisement.
#include "ui/GoldOfferWindow.h"

class RewardMoneyWindow : public GoldOfferWindow {
  public:
    static constexpr const char* kRewardTag = "DoubleGold";

  protected:
    std::string RewardTag() const override { return kRewardTag; }
    void Take(double gold) override;
};

// Builds the window on the screen canvas (hidden) and lists it with the UI manager.
RewardMoneyWindow& CreateRewardMoneyWindow();
