/*
 * Writes a booster's effect straight into fields of the keeper, his controller and his bees, and
 * writes the neutral values back at the end. Both kinds call the base method to flip isActivated
 * and pass start and end through one shared helper with different numbers. Multipliers are
 * assigned, not multiplied in, so a repeated Activate does not stack them. The keeper's scale is
 * different: it changes by a relative tween, so growth and shrinking have to come in pairs.
 */
#include "boosters/Booster.h"

#include "balance/SettingsManager.h"
#include "bees/Bee.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "player/Player.h"
#include "player/PlayerController.h"

void Booster::Init(Player& p) {
    player = &p;
}

std::vector<Bee*> Booster::OwnedBees() const {
    std::vector<Bee*> out;
    if (Player* p = player.get())
        for (auto& ref : p->bees)
            if (Bee* bee = ref.get()) out.push_back(bee);
    return out;
}

void SpeedBooster::Init(Player& p) {
    Booster::Init(p);
    boosterType = BoosterType::Speed;
}

namespace {
void ApplySpeed(Player* p, float animation, float moveFactor) {
    if (!p) return;
    p->SetSpeed(animation);
    // The speed is worked out from the settings each time, so a factor of 1 restores it without
    // remembering the earlier value.
    if (PlayerController* pc = p->playerController.get())
        pc->SetBasePlayerMoveSpeed(SettingsManager::Instance().basePlayerSpeed * moveFactor);
}
}  // namespace

void SpeedBooster::Activate() {
    Booster::Activate();
    ApplySpeed(player.get(), kAnimationSpeed, kMoveFactor);
    for (Bee* bee : OwnedBees()) {
        bee->cooldownReduction = kBeeCooldownReduction;
        bee->moveSpeedMultiplier = kBeeMoveMultiplier;
    }
}

void SpeedBooster::DeActivate() {
    Booster::DeActivate();
    ApplySpeed(player.get(), 1.0f, 1.0f);
    for (Bee* bee : OwnedBees()) {
        bee->cooldownReduction = 0;
        bee->moveSpeedMultiplier = 1;
    }
}

void PowerBooster::Init(Player& p) {
    Booster::Init(p);
    boosterType = BoosterType::Power;
}

namespace {
// Finishes what still animates the keeper's object, then scales him by `change` per axis.
void Resize(Player& p, float change, float seconds, eng::Ease ease) {
    // A relative tween starts from the current scale, so a running growth must reach its end
    // first. Stopped at 1.3 on the way from 1 to 1.6, he would shrink by 0.6 to 0.7 instead of 1.
    eng::Tween::Complete(p.object());
    eng::Tween::Scale(p.transform(), eng::vec3(change), seconds).SetRelative().SetEase(ease);
}

void ApplyPower(Player* p, float damage, float reach, float gather, const std::vector<Bee*>& bees) {
    if (p) {
        p->damageMultiplier = damage;
        if (PlayerController* pc = p->playerController.get()) {
            pc->attackRadiusMultiplier = reach;
            pc->CheckAttackColliders();
        }
    }
    for (Bee* bee : bees) {
        bee->gatherPowerMultiplier = gather;
        // Called after the multiplier is stored, so that the update works with the new value.
        bee->UpdateGatherPower();
    }
}
}  // namespace

void PowerBooster::Activate() {
    Player* p = player.get();
    // isActivated is tested before Booster::Activate sets it; the other way round he would never
    // grow.
    if (p && !isActivated) Resize(*p, kGrowth, kGrowSeconds, eng::Ease::InOutBounce);
    Booster::Activate();
    ApplyPower(p, kDamageMultiplier, kReachMultiplier, kBeeGatherMultiplier, OwnedBees());
}

void PowerBooster::DeActivate() {
    Booster::DeActivate();
    Player* p = player.get();
    ApplyPower(p, 1, 1, 1, OwnedBees());
    if (p) Resize(*p, -kGrowth, kShrinkSeconds, eng::Ease::Linear);
}
