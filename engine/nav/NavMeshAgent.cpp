/*
 * Hands an agent's calls to the shared NavSystem, which does the walking. Enabling registers the
 * agent first; until then SetDestination and Warp return false, and SetVelocity and Move do
 * nothing.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavSystem.h"

namespace eng {

void NavMeshAgent::OnEnable() {
    NavSystem::Get().Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (NavSystem* s = NavSystem::Existing()) s->Unregister(*this);
}

bool NavMeshAgent::SetDestination(vec3 target) {
    NavSystem* s = NavSystem::Existing();
    return s && registered_ && s->RequestTarget(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (NavSystem* s = NavSystem::Existing()) s->ResetTarget(*this);
    // Cleared even when there is no system, so hasPath turns false at once.
    hasDestination_ = velocityControl_ = false;
}

float NavMeshAgent::remainingDistance() const {
    NavSystem* s = NavSystem::Existing();
    return s ? s->Remaining(*this) : 0.0f;
}

vec3 NavMeshAgent::velocity() const {
    // lastVelocity_ can still hold a value from before the agent left the mesh, so zero is given
    // there.
    return isOnNavMesh() ? lastVelocity_ : vec3(0.0f);
}

void NavMeshAgent::SetVelocity(vec3 v) {
    if (NavSystem* s = NavSystem::Existing(); s && registered_) s->RequestVelocity(*this, v);
}

void NavMeshAgent::Move(vec3 offset) {
    if (NavSystem* s = NavSystem::Existing(); s && registered_) s->Move(*this, offset);
}

bool NavMeshAgent::Warp(vec3 position) {
    NavSystem* s = NavSystem::Existing();
    return s && registered_ && s->Place(*this, position);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavSystem* s = NavSystem::Existing();
    return s && s->OnMesh(*this);
}

}  // namespace eng
