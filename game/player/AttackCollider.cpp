/*
 * Moves the hit volume to the followed object's position each frame and passes trigger contacts,
 * both new and continuing, through Touch to the controller's AttackObject.
 */
#include "player/AttackCollider.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "player/PlayerController.h"

void AttackCollider::Update() {
    if (eng::Object* f = followObject.get()) transform().SetPosition(f->transform.position());
}

void AttackCollider::OnTriggerEnter(eng::Collider& other) {
    Touch(other);
}

void AttackCollider::OnTriggerStay(eng::Collider& other) {
    Touch(other);
}

void AttackCollider::Touch(eng::Collider& other) {
    PlayerController* pc = playerController.get();
    if (!pc) return;
    for (auto& c : other.object().components()) {
        auto* target = dynamic_cast<IAttackable*>(c.get());
        if (!target || c->IsDestroyed()) continue;
        if (target->CanBeAttacked()) pc->AttackObject(*target);
        // The first live attackable component decides alone: if it cannot be attacked now, later
        // components are not tried.
        return;
    }
}
