#pragma once
// Gold: a share of the price of leaving the current island, drawn at start as that price divided
// by a whole number from 5 to 49. It is paid when the chest opens, with "+ <amount>" and the coin
// icon, and `rewarded` then asks the interface to show the money window, which pays the amount
// once more when closed (twice for a rewarded advertisement).
#include "chests/ChestReward.h"

class RewardMoney : public ChestReward {
  public:
    static constexpr int kLeastDivisor = 5, kMostDivisor = 49;

    // Raised by GetReward; the UI manager answers (the reward window).
    static inline eng::Event<double> rewarded;
    // Pays the gold the player took from the money window (the amount once more, or twice).
    static void TakeAgain(double gold);

    double amount = 0;  // set by Init

    std::unique_ptr<ChestReward> Clone() const override;
    void Init(BonusChest& _bonusChest) override;
    void GetReward() override;
    std::string Describe() const override;
};
