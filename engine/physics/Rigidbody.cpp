/*
 * Keeps a body's mass, damping, velocities and gathered pushes, and mirrors them to the Bullet
 * body of one collider, primary_, while that body exists and is dynamic. Drag and velocity setters
 * write to the live body directly; mass, gravity, kinematic, collision mode and centre of mass go
 * through Changed(), which has PhysicsWorld rebuild the collider. Forces and torques only add up
 * in fields here. primary_ may be null, so the velocity getters fall back to stored values.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
vec3 Glm(const btVector3& v) {
    return vec3(v.x(), v.y(), v.z());
}
}  // namespace

// Null for no collider, no body, or a static or kinematic one, so one test tells callers whether
// Bullet or the stored fields hold the velocity.
btRigidBody* Rigidbody::Dynamic(const Collider* primary) {
    btCollisionObject* body = primary ? primary->body_.get() : nullptr;
    if (!body || body->isStaticOrKinematicObject()) return nullptr;
    return btRigidBody::upcast(body);
}

void Rigidbody::OnEnable() {
    live_ = true;
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RebuildBodiesUnder(object());
}

void Rigidbody::OnDisable() {
    live_ = false;
    if (object().IsDestroyed()) {
        // Its colliders leave with the object right after; only the link must not outlive us.
        if (primary_) primary_->drivenBy_ = nullptr;
        primary_ = nullptr;
        return;
    }
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RebuildBodiesUnder(object());
}

void Rigidbody::Changed() {
    if (primary_) PhysicsWorld::Get().Rebuild(*primary_);
}

void Rigidbody::SetMass(float m) {
    // Clamped before the compare, so a repeated SetMass(0) causes no second rebuild; the floor
    // also keeps AddForce's division by mass_ finite.
    m = std::max(m, 1e-4f);
    if (m == mass_) return;
    mass_ = m;
    Changed();
}

void Rigidbody::SetKinematic(bool k) {
    if (k == kinematic_) return;
    kinematic_ = k;
    if (k) {
        // Keep what it had for the day it is dynamic again; pushes gathered so far are dropped.
        if (btRigidBody* b = Dynamic(primary_)) {
            // Must be read before Changed() has the Bullet body made again.
            velocity_ = Glm(b->getLinearVelocity());
            angularVelocity_ = Glm(b->getAngularVelocity());
        }
        force_ = torque_ = deltaV_ = deltaW_ = angularImpulse_ = vec3(0.0f);
    }
    Changed();
}

void Rigidbody::SetUseGravity(bool g) {
    if (g == useGravity_) return;
    useGravity_ = g;
    Changed();
}

void Rigidbody::SetDrag(float d) {
    drag_ = std::clamp(d, 0.0f, 1.0f);
    // Bullet sets both dampings in one call, so the other one is passed along unchanged.
    if (btRigidBody* b = Dynamic(primary_)) b->setDamping(drag_, angularDrag_);
}

void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = std::clamp(d, 0.0f, 1.0f);
    if (btRigidBody* b = Dynamic(primary_)) b->setDamping(drag_, angularDrag_);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
    if (m == ccdMode_) return;
    ccdMode_ = m;
    Changed();
}

vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = Dynamic(primary_)) {
        return Glm(b->getLinearVelocity());
    }
    return velocity_;
}

void Rigidbody::SetVelocity(vec3 v) {
    velocity_ = v;
    if (btRigidBody* b = Dynamic(primary_)) {
        b->setLinearVelocity(btVector3(v.x, v.y, v.z));
        // Bullet does not move a sleeping body, so without this the new velocity would not show.
        b->activate(true);
    }
}

vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = Dynamic(primary_)) {
        return Glm(b->getAngularVelocity());
    }
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(vec3 w) {
    angularVelocity_ = w;
    if (btRigidBody* b = Dynamic(primary_)) {
        b->setAngularVelocity(btVector3(w.x, w.y, w.z));
        b->activate(true);
    }
}

vec3 Rigidbody::centerOfMass() const {
    if (customCom_) return com_;
    if (primary_) return primary_->center() + primary_->shapeOffset_;
    if (auto* c = object().GetComponent<Collider>()) return c->center();
    return vec3(0.0f);
}

void Rigidbody::SetCenterOfMass(vec3 local) {
    customCom_ = true;
    com_ = local;
    Changed();
}

void Rigidbody::ResetCenterOfMass() {
    if (!customCom_) return;
    customCom_ = false;
    Changed();
}

vec3 Rigidbody::worldCenterOfMass() const {
    Pose p = WorldPose(transform());
    // Scale, then rotate, then move: local (1,0,0) at scale 2, turned 90 degrees about Y at
    // (5,0,0), gives (5,0,-2).
    return p.pos + p.rot * (centerOfMass() * p.scale);
}

void Rigidbody::AddForce(vec3 f, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            force_ += f * mass_;
            break;
        case ForceMode::Impulse:
            // Uses the mass at the time of the call: an impulse of 10 on mass 2 adds 5, and a
            // later SetMass does not alter it.
            deltaV_ += f / mass_;
            break;
        case ForceMode::VelocityChange:
            deltaV_ += f;
            break;
    }
}

void Rigidbody::AddTorque(vec3 t, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += t;
            break;
        case ForceMode::Acceleration:
            // Turned into a speed change for one fixed step: 10 with a 0.02 step adds 0.2.
            deltaW_ += t * Time::fixedDeltaTime;
            break;
        case ForceMode::Impulse:
            // Kept undivided, as no inertia is at hand here.
            angularImpulse_ += t;
            break;
        case ForceMode::VelocityChange:
            deltaW_ += t;
            break;
    }
}

// False when there is no body, or it is static or kinematic.
bool Rigidbody::IsSleeping() const {
    btCollisionObject* b = primary_ ? primary_->body_.get() : nullptr;
    return b && !b->isStaticOrKinematicObject() && !b->isActive();
}

void Rigidbody::WakeUp() {
    if (primary_ && primary_->body_) primary_->body_->activate(true);
}

}  // namespace eng
