#pragma once
// One of a chest's possible payouts: reward assets paid in order. The assets are shared designer
// data; a chest pays with its own copies (BonusChest::CreateReward), never with these.
#include <memory>
#include <vector>

class ChestReward;

struct RewardSequence {
    std::vector<std::shared_ptr<const ChestReward>> rewards;
};
