#pragma once
// The interface's answer to a chest's rewards: each reward's floating "+ ..." with its icon
// (ChestReward::shown) and the money window for a gold reward (RewardMoney::rewarded, the window
// made on first use). Placed once in the game scene; it only listens.
#include "engine/core/Component.h"

class ChestRewardCues : public eng::Component {
  public:
    void Awake() override;
};
