/*
 * Turns game events and the keeper's walking into play calls on the SoundManager. Awake subscribes
 * to swings, flower deaths, gold changes and button clicks, while Update polls the keeper to pace
 * footsteps. The manager is looked up at the moment of each cue, so a cue that finds none is
 * dropped.
 */
#include "audio/SoundCues.h"

#include <glm/geometric.hpp>

#include "audio/SoundManager.h"
#include "buildings/HireBeeButton.h"
#include "buildings/NextLevelButton.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Time.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "player/PlayerEventCatcher.h"
#include "world/Flower.h"

namespace {
SoundManager* Sounds() {
    return SoundManager::Existing();
}
void Button() {
    if (SoundManager* s = Sounds()) s->PlayButton();
}
}  // namespace

void SoundCues::Awake() {
    // Gold already held is the baseline; starting from 0 could make a first purchase chime as a
    // gain.
    lastGold_ = Record().gold;
    PlayerEventCatcher::startAttack.Add(*this, [] {
        if (SoundManager* s = Sounds()) s->PlayAttack();
    });
    Flower::died.Add(*this, [](Flower& f) {
        if (f.flowerType == FlowerType::Bonus)
            if (SoundManager* s = Sounds()) s->PlayBonusFlowerDeath();
    });
    PlayerDataManager::goldChanged.Add(*this, [this] { OnGoldChanged(); });
    HireBeeButton::clicked.Add(*this, [](int) { Button(); });
    UpgradeBeeButton::clicked.Add(*this, Button);
    UpgradeHoneyBagButton::clicked.Add(*this, Button);
    UpgradeWeaponButton::clicked.Add(*this, Button);
    NextLevelButton::clicked.Add(*this, Button);
}

void SoundCues::OnGoldChanged() {
    double gold = Record().gold;
    bool gained = gold > lastGold_;
    // Spending moves the baseline too: 100 to 40 is silent, then 40 to 50 chimes.
    lastGold_ = gold;
    if (!gained) return;
    // A gain inside the gap is dropped, not queued; the initial -1 lets the first one through.
    if (lastChime_ >= 0 && eng::Time::unscaledTime - lastChime_ < kChimeGap) return;
    lastChime_ = eng::Time::unscaledTime;
    if (SoundManager* s = Sounds()) s->PlaySell();
}

void SoundCues::Update() {
    Player* keeper = Player::Current();
    PlayerController* c = keeper ? keeper->playerController.get() : nullptr;
    bool walking =
        c && c->isActiveAndEnabled() && glm::length(c->Direction()) > PlayerController::kStopThreshold;
    if (!walking) {
        stepTimer_ = 0;
        return;
    }
    stepTimer_ -= eng::Time::deltaTime;
    if (stepTimer_ > 0) return;
    // Adding keeps the overshoot, so the average pace holds: -0.02 becomes 0.30.
    stepTimer_ += kStepInterval;
    if (stepTimer_ <= 0) stepTimer_ = kStepInterval;  // after a long frame: no burst of catch-up steps
    if (SoundManager* s = Sounds()) s->PlaySteps();
}
