/*
 * Keeps a collider's place in the physics world in line with its component state: enabling
 * attaches it and disabling detaches it. A change of trigger flag, centre or shape is stored first
 * and then, only while the collider is in the world, applied by a full rebuild. Outside the world
 * nothing more is needed, because the next attach builds from the stored fields.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Collider::Collider() : serial_(PhysicsWorld::NextSerial()) {}

Collider::~Collider() {
    // Normally out of the world since OnDisable; this covers a world torn down around it.
    if (inWorld_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Detach(*this, /*report=*/false);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (inWorld_) PhysicsWorld::Get().Rebuild(*this);
}

void Collider::SetCenter(vec3 c) {
    if (c == center_) return;
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (inWorld_) PhysicsWorld::Get().Rebuild(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The nearest live Rigidbody wins; one that is not live is passed over and the walk goes on to
    // the parent.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& comp : t->object().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->live_) return rb;
    return nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Attach(*this);
}

void Collider::OnDisable() {
    // Uses Existing() so that switching off after the world is gone does not create a new one.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Detach(*this);
}

}  // namespace eng
