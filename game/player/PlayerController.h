#pragma once
// Walking by the floating joystick (or the keyboard and gamepad axis when the stick is idle) over
// the island's navigation mesh, choosing what to hit and the attack stance. The attack is
// automatic: as soon as the keeper stands, no finger is held and something hittable is within
// reach, he turns to it and plays the attack animation, whose two marked frames open and close
// the hit window (PlayerEventCatcher). Every target the weapon touches in a window takes one hit.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "world/FreeFlowerSearch.h"
#include "world/IAttackable.h"
#include "world/IKeeper.h"

namespace eng {
class Animator;
class Collider;
class NavMeshAgent;
class Object;
class ParticleSystem;
}  // namespace eng
class Flower;

enum class PlayerState : int32_t { Idle = 0, Reserved = 1, Attacking = 2 };

// A checked reference to something hittable (a component implementing IAttackable).
struct AttackableRef {
    eng::Ref<eng::Component> component;
    IAttackable* get() const { return dynamic_cast<IAttackable*>(component.get()); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const AttackableRef& o) const { return component == o.component; }
};

class PlayerController : public eng::Component {
  public:
    static constexpr float kFlowerSearchRadius = 15;
    static constexpr float kStopThreshold = 0.05f;

    eng::Ref<IKeeper> player;  // the keeper component beside it
    PlayerState playerState = PlayerState::Idle;
    float attackRadius = 3;
    float attackRadiusMultiplier = 1;  // raised by the power booster
    eng::Ref<eng::NavMeshAgent> navMeshAgent;
    eng::Ref<eng::Animator> animator;
    bool hasAim = false;
    std::vector<AttackableRef> collidedAttackableObjects;
    std::vector<eng::Ref<Flower>> nearestFlowers;  // bees' order of preference
    FreeFlowerSearch freeFlowers;                  // the bees' search of nearestFlowers
    AttackableRef nearestAim;
    std::vector<AttackableRef> attackedObjects;  // hit by the current swing
    bool isAttackingNow = false;
    eng::Ref<eng::Object> collectPoint;
    eng::Ref<eng::ParticleSystem> attackParticles;

    float basePlayerMoveSpeed() const { return moveSpeed_; }
    // Sets the agent's speed to the value and its acceleration to five times it.
    void SetBasePlayerMoveSpeed(float v);

    // The steering direction: the floating joystick's, else the keyboard/gamepad axis.
    eng::vec2 Direction() const;
    float reach() const { return attackRadius * attackRadiusMultiplier; }

    void AttackObject(IAttackable& target);
    void CheckAttackColliders();
    void CheckColliders();
    // Rebuilds the flower list once the flower volumes around the keeper's new spot are on: after a
    // teleport they switch on during the next frame's updates, so the list is built after those.
    void CheckCollidersAfterArrival();
    IAttackable* GetNearestAim();
    void SetAgentEnabled(bool on);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void Walk(eng::vec2 d);
    void AimAndStance(eng::vec2 d);
    void OpenWindow();
    void CloseWindow();
    float DistanceTo(const AttackableRef& a) const;
    float moveSpeed_ = 10;
    bool walking_ = false;            // steered last frame, by any input
    int64_t arrivalCheckFrame_ = -1;  // frame whose LateUpdate rebuilds the flower list, -1: none
    // The reach searches' lists, kept so that a search allocates nothing once they have grown.
    std::vector<eng::Collider*> overlaps_;
    std::vector<Flower*> foundFlowers_;
};
