/*
 * Steers the keeper, picks his target and lands his hits. Each Update reads one direction, hands
 * it to the navigation agent and then settles aim and stance from the same value. The stance only
 * starts the animation; damage passes through AttackObject, and only between the swing's start and
 * stop events. The overlap searches fill two lists, the targets within reach and the flowers
 * offered to bees, and share one scratch buffer, so each must finish reading it before the other
 * runs.
 */
#include "player/PlayerController.h"

#include <algorithm>

#include "balance/SettingsManager.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "player/FloatingJoystick.h"
#include "player/InputManager.h"
#include "player/PlayerEventCatcher.h"
#include "world/Flower.h"

void PlayerController::Awake() {
    player = GetComponent<IKeeper>();
    if (!animator) animator = GetComponentInChildren<eng::Animator>();
    if (!navMeshAgent) navMeshAgent = GetComponent<eng::NavMeshAgent>();
}

void PlayerController::Start() {
    // A swing already playing when the pointer goes down may still send its start event; the check
    // keeps the window shut then.
    PlayerEventCatcher::startAttack.Add(*this, [this] {
        if (!InputManager::Instance().isMouseDown) OpenWindow();
    });
    PlayerEventCatcher::stopAttack.Add(*this, [this] { CloseWindow(); });
    Flower::died.Add(*this, [this](Flower& f) {
        // hasAim is left as it is: the next AimAndStance finds the component empty and clears it.
        if (nearestAim.component.get() == &f) nearestAim = {};
    });
    InputManager::Instance().mouseDown.Add(*this, [this] { CloseWindow(); });
    InputManager::Instance().mouseUp.Add(*this, [this] { CheckColliders(); });
    SetBasePlayerMoveSpeed(SettingsManager::Instance().basePlayerSpeed);
}

void PlayerController::SetBasePlayerMoveSpeed(float v) {
    moveSpeed_ = v;
    if (auto* agent = navMeshAgent.get()) {
        agent->speed = v;
        agent->acceleration = 5 * v;
    }
}

void PlayerController::SetAgentEnabled(bool on) {
    if (auto* agent = navMeshAgent.get()) agent->SetEnabled(on);
}

eng::vec2 PlayerController::Direction() const {
    if (FloatingJoystick* stick = InputManager::Instance().floatingJoystick.get()) {
        eng::vec2 d = stick->Direction();
        if (d != eng::vec2(0.0f)) return d;
    }
    eng::vec2 axis = eng::Input::moveAxis();
    float len = glm::length(axis);
    // Only lengths above 1 are scaled down, so a diagonal (1, 1) becomes about (0.71, 0.71) and is
    // no faster than straight, while a half tilt of 0.5 stays 0.5.
    return len > 1 ? axis / len : axis;
}

void PlayerController::Update() {
    eng::vec2 d = Direction();
    // Bees pick from the flower list built when the keeper comes to a stop. A pointer release
    // rebuilds it too, but the keyboard, a gamepad and the bot stop without one.
    bool walking = d != eng::vec2(0.0f);
    // True only in the frame where steering ends, so standing still does not repeat the search.
    if (walking_ && !walking) CheckColliders();
    walking_ = walking;
    Walk(d);
    AimAndStance(d);
}

void PlayerController::CheckCollidersAfterArrival() {
    // Called in frame 100, this stores 101: LateUpdate of frame 100 returns early, and that of 101
    // searches once and resets the mark to -1.
    arrivalCheckFrame_ = eng::Time::frameCount + 1;
}

void PlayerController::LateUpdate() {
    if (arrivalCheckFrame_ < 0 || eng::Time::frameCount < arrivalCheckFrame_) return;
    arrivalCheckFrame_ = -1;
    CheckColliders();
}

void PlayerController::Walk(eng::vec2 d) {
    eng::vec3 p = transform().position();
    // The destination is renewed every frame and stays ahead of him: a direction of (0.6, 0.8)
    // puts it 1.2 along x and 1.6 along z. Below the threshold it is his own position, which
    // brings the agent to a halt.
    eng::vec3 destination = glm::length(d) >= kStopThreshold ? p + eng::vec3(2 * d.x, 0, 2 * d.y) : p;
    eng::NavMeshAgent* agent = navMeshAgent.get();
    if (agent && agent->isActiveAndEnabled()) agent->SetDestination(destination);
    if (auto* anim = animator.get())
        anim->SetFloat("Velocity", agent ? glm::length(agent->velocity()) : 0.0f);
}

// A vanished component gives 0, which would pass for the nearest, so callers check the reference
// before they use the distance.
float PlayerController::DistanceTo(const AttackableRef& a) const {
    eng::Component* c = a.component.get();
    return c ? glm::distance(c->transform().position(), transform().position()) : 0.0f;
}

void PlayerController::AimAndStance(eng::vec2 d) {
    // An aim that still exists and is within reach is kept, even if something else is now nearer.
    // Once it is lost, both nearestAim and hasAim are cleared, and a new search runs only while he
    // gets no steering.
    bool toNearest = false;  // go straight to picking the nearest aim
    if (nearestAim.component) {
        if (!nearestAim || DistanceTo(nearestAim) > reach()) {
            nearestAim = {};
            hasAim = false;
        } else {
            toNearest = hasAim;
        }
    } else {
        nearestAim = {};  // its object no longer exists
        hasAim = false;
    }
    if (!toNearest) {
        if (d == eng::vec2(0.0f)) CheckAttackColliders();
        if (hasAim)
            toNearest = true;
        else
            nearestAim = {};
    }
    if (toNearest && !nearestAim)
        if (IAttackable* found = GetNearestAim())
            nearestAim = {eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(found))};
    eng::Animator* anim = animator.get();
    if (d != eng::vec2(0.0f) || !nearestAim || InputManager::Instance().isMouseDown) {
        playerState = PlayerState::Idle;
        if (anim) anim->SetBool("Attack", false);
        return;
    }
    if (playerState != PlayerState::Attacking) {
        playerState = PlayerState::Attacking;
        if (anim) anim->SetBool("Attack", true);
    }
    eng::vec3 p = transform().position();
    eng::vec3 aim = nearestAim.component->transform().position();
    // Height is dropped so that he turns without tilting. An aim straight above or below leaves a
    // zero vector, which has no direction to look along.
    eng::vec3 look(aim.x - p.x, 0, aim.z - p.z);
    if (glm::length(look) <= 0) return;
    // Turns by a share of the remaining angle: at 60 frames a second 8/60, about 13 percent each
    // frame. From 0.125 seconds a frame the share is capped at 1, so he never turns past the aim.
    float t = std::clamp(8 * eng::Time::deltaTime, 0.0f, 1.0f);
    transform().SetRotation(eng::Slerp(transform().rotation(), eng::LookRotation(look), t));
}

void PlayerController::CheckAttackColliders() {
    collidedAttackableObjects.clear();
    eng::Physics::OverlapSphere(transform().position(), reach(), overlaps_);
    for (eng::Collider* col : overlaps_) {
        for (auto& c : col->object().components()) {
            auto* a = dynamic_cast<IAttackable*>(c.get());
            if (!a || c->IsDestroyed()) continue;
            if (a->CanBeAttacked()) {
                AttackableRef ref{eng::Ref<eng::Component>(c.get())};
                // An object with several colliders turns up once for each of them, but may be
                // listed only once.
                if (std::find(collidedAttackableObjects.begin(), collidedAttackableObjects.end(), ref) ==
                    collidedAttackableObjects.end())
                    collidedAttackableObjects.push_back(ref);
                // The search only raises hasAim; lowering it is left to AimAndStance.
                hasAim = true;
            }
            // The first living attackable component decides for the whole object, even when it
            // cannot be hit just now.
            break;
        }
    }
}

IAttackable* PlayerController::GetNearestAim() {
    IAttackable* best = nullptr;
    float bestDistance = 0;
    for (auto& ref : collidedAttackableObjects) {
        IAttackable* a = ref.get();
        if (!a || !a->CanBeAttacked()) continue;
        float dist = DistanceTo(ref);
        if (!best || dist < bestDistance) {
            best = a;
            bestDistance = dist;
        }
    }
    return best;
}

void PlayerController::CheckColliders() {
    // Must come first: it refreshes the target list that the sort below consults, and it
    // overwrites overlaps_.
    CheckAttackColliders();
    eng::vec3 p = transform().position();
    std::vector<Flower*>& found = foundFlowers_;  // storage kept: the search runs while he walks
    found.clear();
    eng::Physics::OverlapSphere(p, kFlowerSearchRadius, overlaps_);
    for (eng::Collider* col : overlaps_)
        if (Flower* f = col->GetComponent<Flower>();
            f && f->isAlive && std::find(found.begin(), found.end(), f) == found.end())
            found.push_back(f);
    // Nearest first, and bees take the first free flower: those the keeper is not hitting come
    // first. An insertion sort keeps equal ones in the order found and needs no buffer (the
    // standard stable sort allocates one).
    auto hit = [this](Flower* f) {
        AttackableRef ref{eng::Ref<eng::Component>(f)};
        return std::find(collidedAttackableObjects.begin(), collidedAttackableObjects.end(), ref) !=
               collidedAttackableObjects.end();
    };
    auto before = [&](Flower* a, Flower* b) {
        bool ha = hit(a), hb = hit(b);
        // Being a target outweighs distance: with a target flower at 1 and others at 4 and 9, the
        // order becomes 4, 9, 1.
        if (ha != hb) return hb;
        return glm::distance(a->transform().position(), p) < glm::distance(b->transform().position(), p);
    };
    for (size_t k = 1; k < found.size(); ++k)
        for (size_t m = k; m > 0 && before(found[m], found[m - 1]); --m) std::swap(found[m], found[m - 1]);
    nearestFlowers.assign(found.begin(), found.end());
    // The search walks nearestFlowers, so it starts over whenever that list is replaced.
    freeFlowers.Restart();
}

void PlayerController::AttackObject(IAttackable& target) {
    if (!isAttackingNow) return;
    AttackableRef ref{eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(&target))};
    // The weapon may touch a target repeatedly during one swing; those already listed take no
    // second hit until CloseWindow empties the list.
    if (std::find(attackedObjects.begin(), attackedObjects.end(), ref) != attackedObjects.end()) return;
    IKeeper* keeper = player.get();
    double damage = keeper ? keeper->HitStrength() : 0;
    target.Attacked(damage, &object());
    attackedObjects.push_back(ref);
}

void PlayerController::OpenWindow() {
    isAttackingNow = true;
    if (auto* ps = attackParticles.get()) ps->Play();
}

// Also runs when the pointer goes down, which ends a swing's hits early; the stop event that may
// follow finds nothing left to clear.
void PlayerController::CloseWindow() {
    isAttackingNow = false;
    attackedObjects.clear();
    if (auto* ps = attackParticles.get()) ps->Stop();
}
