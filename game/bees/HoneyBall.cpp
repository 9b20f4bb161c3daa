#include "bees/HoneyBall.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "world/GradeBands.h"

HoneyBall& HoneyBall::Init(int32_t level, double amount, IKeeper* owner, bool collectable) {
    currencyLevel = level;
    value = amount;
    collector = owner;
    isCollectable = collectable;
    if (collectable) Invoke("SetCollectable", kCollectDelay, [this] { SetCollectable(); });
    return *this;
}

void HoneyBall::SetDestination(eng::Object& target) {
    Wake();
    if (auto* rb = GetComponent<eng::Rigidbody>()) {
        rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousSpeculative);
        rb->SetKinematic(true);
    }
    if (auto* col = GetComponent<eng::Collider>()) col->SetTrigger(true);
    destination = &target;
}

void HoneyBall::ShowGrade(int32_t level) {
    eng::MaterialPtr look = HoneyMaterial(level);
    for (auto& r : renderers)
        if (r) r->SetSharedMaterial(look);
}

void HoneyBall::DestroyThis() {
    eng::Destroy(object());
}

// A ball that has come to rest leaves the physics: a full bag can leave hundreds lying about, and
// as bodies they would keep costing every physics step. It only needs its volume again to fly.
void HoneyBall::RestIfStill() {
    if (resting_ || honeyBallState != HoneyBallState::Loose || destination) return;
    auto* rb = GetComponent<eng::Rigidbody>();
    if (!rb || rb->isKinematic() || !rb->IsSleeping()) return;
    rb->SetEnabled(false);
    if (auto* col = GetComponent<eng::Collider>()) col->SetEnabled(false);
    resting_ = true;
}

void HoneyBall::Wake() {
    if (!resting_) return;
    resting_ = false;
    if (auto* col = GetComponent<eng::Collider>()) col->SetEnabled(true);
    if (auto* rb = GetComponent<eng::Rigidbody>()) rb->SetEnabled(true);
}

void HoneyBall::Update() {
    RestIfStill();
    IKeeper* keeper = collector.get();
    if (honeyBallState != HoneyBallState::Collecting && isCollectable && couldCollect && keeper) {
        eng::Object* collect = keeper->CollectPoint();
        float d = glm::distance(transform().position(), keeper->KeeperPosition());
        if (d < kAttractionRadius && keeper->BagFill() < 1 && collect) {
            honeyBallState = HoneyBallState::Collecting;
            SetDestination(*collect);
        }
    }
    eng::Object* dest = destination.get();
    if (!dest) return;
    eng::vec3 pos = transform().position();
    eng::vec3 target = dest->transform.position();
    eng::vec3 goal = target;
    if (auto* rb = GetComponent<eng::Rigidbody>()) goal -= rb->centerOfMass();
    float dist = glm::distance(pos, target);
    // At zero distance the step would divide by zero: the ball is there, land on the goal.
    float t = dist > 0 ? std::clamp(eng::Time::deltaTime * moveSpeed / dist, 0.0f, 1.0f) : 1.0f;
    transform().SetPosition(pos + (goal - pos) * t);
}
