#pragma once
// The keeper: identity, damage, his tamed bees, teleporting and the saved position. His object
// also carries the PlayerController (walking and attacking), his body volume (a trigger capsule
// with a kinematic body, so flowers, grass and base zones notice him) and, on children, the honey
// collector volume, the weapon's hit volume and the animated model.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "world/IKeeper.h"

class Bee;
class Flower;
class HoneyBag;
class PlayerController;

class Player : public eng::Component, public IKeeper {
  public:
    // Raised by TameBee once the bee is his; the game manager answers (a fourth bee of its kind
    // and level merges the older three).
    static inline eng::Event<Bee&> beeTamed;
    // Raised by TeleportTo after he and his bees stand at the new point; the sell market answers
    // (its one-second wait starts again).
    static inline eng::Event<Player&> playerTeleported;
    // Raised by LoadPosition after he is put at his saved position; the follow camera answers
    // (it jumps there instead of easing over from the scene's start).
    static inline eng::Event<Player&> positionLoaded;

    eng::Ref<PlayerController> playerController;
    eng::Ref<HoneyBag> honeyBag;
    std::vector<eng::Ref<Bee>> bees;  // the roster: the tamed and hired bees in the order they came
    double baseDamage = 25;
    float damageMultiplier = 1;  // raised by the power booster
    float speedMultiplier = 1;   // designer-visible; no rule reads it

    // The keeper in the scene (the last one that woke), or null.
    static Player* Current() { return current_.get(); }

    // IKeeper
    eng::SlotId slotId() const override { return Component::slotId(); }
    eng::vec3 KeeperPosition() const override;
    eng::vec2 MoveDirection() const override;
    eng::Object* CollectPoint() const override;
    Flower* NextFreeFlower() override;
    double HitStrength() const override { return baseDamage * damageMultiplier; }
    double BagCapacity() const override;
    double BagFill() const override;
    void AddToBag(int32_t currencyLevel, double value) override;

    // Playback speed of the keeper's animations (also sets the animator's speed).
    float speed() const { return speed_; }
    void SetSpeed(float s);

    // Takes the bee: record, roster, the bee's taming turn, then beeTamed.
    void TameBee(Bee& bee);
    void UpdateDamage();
    void UpdateHoneyBag();
    void TeleportTo(eng::vec3 point);
    // Teleports to the saved position unless it is exactly (0, 0, 0), and snaps the camera.
    void LoadPosition();

    void Awake() override;
    void Start() override;

  private:
    float speed_ = 1;
    static inline eng::Ref<Player> current_;
};
