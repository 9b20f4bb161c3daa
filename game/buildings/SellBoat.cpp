/*
 * Moves a boat towards a set point and shows its load on deck. SailTo only stores the goal and
 * raises a flag; Update then passes the load share to the bags, tells the animator whether the
 * boat moves, and runs one sailing step while the flag is set.
 */
#include "buildings/SellBoat.h"

#include "buildings/BoatHoneyBag.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

void SellBoat::Start() {
    if (!animator) animator = GetComponentInChildren<eng::Animator>();
}

void SellBoat::SailTo(eng::vec3 to) {
    movePosition = to;
    isMoving = true;
}

void SellBoat::SetTexture(const eng::TexturePtr& texture) {
    for (auto& bag : honeyBags)
        if (bag) bag->SetTexture(texture);
}

double SellBoat::FillShare() const {
    if (capacity > 0) return currentSoldAmount / capacity;
    return currentSoldAmount > 0 ? 1 : 0;
}

void SellBoat::Update() {
    double share = FillShare();
    for (auto& bag : honeyBags)
        if (bag) bag->currentCurrenciesAmount = share;
    if (eng::Animator* a = animator.get()) a->SetBool("isMoving", isMoving);
    if (isMoving) Sail(eng::Time::deltaTime);
}

void SellBoat::Sail(float dt) {
    eng::vec3 pos = transform().position();
    eng::vec3 to = movePosition - pos;
    to.y = 0;  // boats keep to the water; the goal's height does not tilt them
    float distance = glm::length(to);
    if (distance < kArriveDistance) {
        // Cleared before the event is raised, so a handler that calls SailTo starts a new trip
        // that is not cancelled here.
        isMoving = false;
        if (buildingSellBoatsDock)
            arrived.Invoke(*this);
        else
            eng::Destroy(object());  // a boat without a dock has nowhere to wait
        return;
    }
    // The arrival check has already returned for distances under half a metre, so this never
    // divides by zero.
    eng::quat look = eng::LookRotation(to / distance);
    transform().SetRotation(eng::Slerp(transform().rotation(), look, turnSpeed_ * dt));
    float speed = distance <= kSlowDistance ? sailSpeed_ / 3 : sailSpeed_;
    eng::vec3 ahead = transform().forward();
    ahead.y = 0;
    if (glm::length(ahead) > 0) transform().SetPosition(pos + glm::normalize(ahead) * speed * dt);
}
