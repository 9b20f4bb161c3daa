#pragma once
// A bonus chest on an island. The keeper's first hit opens it and pays the rewards drawn at the
// island's start; an opened chest is remembered by chestID in the record until the player moves on
// to the next island, and at every start of the island it plays its opening and shrinks away at
// once. A chest not yet opened draws its rewards again at every start.
//
// What a designer can rely on:
// - One of rewardSequences is drawn uniformly per chest and per start; an empty list pays nothing
//   (the chest still opens and is remembered).
// - The opening plays the clip named kOpenClip of a ClipPlayer on the chest's object, when there
//   is one; hideDelay seconds of real time after opening the chest shrinks to nothing in 0.5 s and
//   is then switched off.
// - `opened` is raised when the chest opens (also the quick opening of a claimed chest),
//   `activated` after its rewards were paid; the static `rewardsPaid` then tells whoever listens
//   to every chest (the sound of a treasure).
#include <memory>
#include <vector>

#include "chests/ChestReward.h"
#include "chests/ChestState.h"
#include "chests/RewardSequence.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "world/IAttackable.h"

namespace eng {
class ParticleSystem;
}

class BonusChest : public eng::Component, public IAttackable {
  public:
    static constexpr const char* kOpenClip = "Open";
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kClaimedHideDelay = 0.01f;

    // Raised by the chest once its rewards are paid; the sound cues answer.
    static inline eng::Event<BonusChest&> rewardsPaid;

    eng::Event<> activated;
    eng::Event<> opened;
    int chestID = 0;
    std::vector<RewardSequence> rewardSequences;
    eng::Ref<eng::ParticleSystem> idlePS;
    eng::Ref<eng::ParticleSystem> getRewardPS;

    void Start() override;
    bool CanBeAttacked() override { return state_ == ChestState::Closed; }
    void Attacked(double _value, eng::Object* _attacker) override;
    void GetRewards();
    void OpenChest();
    void CreateReward();

    ChestState state() const { return state_; }
    const std::vector<std::unique_ptr<ChestReward>>& createdRewards() const { return createdRewards_; }

  private:
    ChestState state_ = ChestState::Unset;
    std::vector<std::unique_ptr<ChestReward>> createdRewards_;
    float hideDelay_ = 2;
};
