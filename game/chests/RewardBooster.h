#pragma once
// One or two booster pickups that hop out of the chest (3 units towards the chest's front in
// 0.5 s, rising 5 units and back in the meantime) and then, being auto-pickable, fly to the keeper
// a second after he is inside their zones. Each pickup shows its own kind's "+ 1" when picked.
//
// What a designer can rely on: boosterTemplate names a PickableBooster template; the pickups made
// here are never remembered by identity (a chest's booster is paid by the chest's own claim), so a
// template with a pickableID is made untracked.
#include <string>

#include "chests/ChestReward.h"
#include "engine/core/Handle.h"

class PickableBooster;

class RewardBooster : public ChestReward {
  public:
    static constexpr float kHopDistance = 3.0f, kHopSeconds = 0.5f;
    static constexpr float kHopHeight = 5.0f, kHopUpSeconds = 0.25f;
    // Two pickups leave the chest this many degrees apart, so that both can be seen.
    static constexpr float kSpreadDegrees = 35.0f;

    std::string boosterTemplate;
    float amount = 1;  // set by Init: 1 or 2
    eng::Ref<PickableBooster> booster;  // the last pickup made

    std::unique_ptr<ChestReward> Clone() const override;
    void Init(BonusChest& _bonusChest) override;
    void GetReward() override;
    std::string Describe() const override;
};
