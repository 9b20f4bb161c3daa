/*
 * Pays boosters as real pickups thrown out of the chest. Init draws how many; GetReward makes them
 * at the chest, marks them untracked and auto-pickable, and starts their hops. Without its chest
 * it pays nothing.
 */
#include "chests/RewardBooster.h"

#include "boosters/PickableBooster.h"
#include "chests/BonusChest.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"

std::unique_ptr<ChestReward> RewardBooster::Clone() const {
    return std::make_unique<RewardBooster>(*this);
}

void RewardBooster::Init(BonusChest& _bonusChest) {
    ChestReward::Init(_bonusChest);
    // The integer range leaves out its upper bound, so this draws 1 or 2.
    amount = float(eng::Random::Range(1, 3));
}

void RewardBooster::GetReward() {
    BonusChest* chest = bonusChest.get();
    if (!chest) return;
    const eng::Transform& at = chest->transform();
    int count = int(amount);
    for (int i = 0; i < count; ++i) {
        // Under the chest's place, so that a pickup still lying there leaves with the island.
        eng::Object* made = eng::Instantiate(boosterTemplate, at.position(), eng::Identity(), at.parent());
        PickableBooster* pickup = made ? made->GetComponent<PickableBooster>() : nullptr;
        if (!pickup) continue;
        pickup->pickableID = -1;
        pickup->isAutoPickable = true;
        // Centres the fan on the chest's front: two pickups get -17.5 and 17.5 degrees, a single
        // one 0.
        float yaw = (float(i) - float(count - 1) / 2) * kSpreadDegrees;
        eng::vec3 hop = eng::Euler(eng::vec3(0, yaw, 0)) * at.forward() * kHopDistance;
        // One tween per axis: the hop's rise and the move forward run together on one transform.
        eng::Transform& t = made->transform;
        eng::Tween::MoveX(t, hop.x, kHopSeconds).SetRelative().SetLink(*made);
        eng::Tween::MoveZ(t, hop.z, kHopSeconds).SetRelative().SetLink(*made);
        // Two yoyo loops of 0.25 s, up and back, end together with the 0.5 s move.
        eng::Tween::MoveY(t, kHopHeight, kHopUpSeconds).SetRelative().SetLoops(2, eng::LoopType::Yoyo).SetLink(*made);
        booster = pickup;
    }
}

std::string RewardBooster::Describe() const {
    return std::to_string(int(amount)) + (amount > 1 ? " boosters " : " booster ") + boosterTemplate;
}
