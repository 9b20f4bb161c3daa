/*
 * Listens to the gather event of the Bee on the same object and, once its own timer has run out,
 * turns that peck into an area hit. Bee::TryGather raises the event before its own damage, so the
 * area hit lands first.
 */
#include "bees/AoeGatherAbility.h"

#include "bees/Bee.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/Flower.h"

void AoeGatherAbility::Start() {
    bee_ = GetComponent<Bee>();
    if (Bee* b = bee_.get()) b->gather.Add(*this, [this] { OnGather(); });
}

void AoeGatherAbility::Update() {
    if (aoeTimer > 0) aoeTimer -= eng::Time::deltaTime;
}

void AoeGatherAbility::OnGather() {
    Bee* b = bee_.get();
    // The timer starts at 0, so the first peck already strikes the area.
    if (!b || aoeTimer > 0) return;
    areaGathered.Invoke(*b);
    // One hit per volume found, so a flower with two volumes in reach takes two.
    for (eng::Collider* c : eng::Physics::OverlapSphere(b->transform().position(), kRadius)) {
        Flower* f = c->object().GetComponent<Flower>();
        if (!f || !f->isAlive) continue;
        f->ChangeValue(-b->currentGatherPower, &b->object());
        b->TakeBrokenPieces(*f);
    }
    aoeTimer = cooldown;
}
