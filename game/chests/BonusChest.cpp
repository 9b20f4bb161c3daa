#include "chests/BonusChest.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

void BonusChest::Start() {
    if (Record().FindChestID(chestID)) {
        hideDelay_ = kClaimedHideDelay;
        OpenChest();
        return;
    }
    state_ = ChestState::Closed;
    CreateReward();
}

void BonusChest::Attacked(double, eng::Object*) {
    // A second swing landing in the same frame finds the chest open already.
    if (state_ != ChestState::Closed) return;
    GetRewards();
}

void BonusChest::GetRewards() {
    OpenChest();
    if (eng::ParticleSystem* ps = getRewardPS.get()) ps->Play();
    Record().AddChestID(chestID);
    for (auto& reward : createdRewards_) reward->GetReward();
    activated.Invoke();
    rewardsPaid.Invoke(*this);
}

void BonusChest::OpenChest() {
    if (eng::ParticleSystem* ps = idlePS.get()) ps->Stop();
    state_ = ChestState::Opened;
    if (auto* clips = GetComponent<eng::ClipPlayer>()) clips->Play(kOpenClip);
    opened.Invoke();
    eng::Object* self = &object();
    eng::Tween::DelayedCall(
        hideDelay_,
        [self] {
            // Nothing is left to see or hit once it has shrunk: it is switched off then.
            eng::Tween::Scale(self->transform, 0.0f, kShrinkSeconds)
                .SetEase(eng::Ease::Linear)
                .SetLink(*self)
                .OnComplete([self] { self->SetActive(false); });
        },
        /*ignoreTimeScale=*/true)
        .SetLink(*this);
}

void BonusChest::CreateReward() {
    createdRewards_.clear();
    if (rewardSequences.empty()) return;
    const RewardSequence& drawn = rewardSequences[size_t(eng::Random::Range(0, int(rewardSequences.size())))];
    for (const auto& asset : drawn.rewards) {
        if (!asset) continue;
        std::unique_ptr<ChestReward> copy = asset->Clone();
        copy->Init(*this);
        createdRewards_.push_back(std::move(copy));
    }
}

// The chest's part of its rewards (declared in ChestReward.h): what a reward knows of its chest.
void ChestReward::Init(BonusChest& _bonusChest) {
    bonusChest = &_bonusChest;
}

eng::vec3 ChestReward::ChestPosition() const {
    BonusChest* chest = bonusChest.get();
    return chest ? chest->transform().position() : eng::vec3(0.0f);
}
