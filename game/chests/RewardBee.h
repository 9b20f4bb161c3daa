#pragma once
// A common bee of the level the current island's hive hires, appearing above the chest and joining
// the keeper (roster and record), with "+ 1" and the bee icon.
#include "chests/ChestReward.h"

class RewardBee : public ChestReward {
  public:
    static constexpr float kSpawnHeight = 3.0f;

    int level = 0;  // set by Init

    std::unique_ptr<ChestReward> Clone() const override;
    void Init(BonusChest& _bonusChest) override;
    void GetReward() override;
    std::string Describe() const override;
};
