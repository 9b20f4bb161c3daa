#pragma once
// The effect of one booster kind on the keeper, his controller and the bees he owns. Plain objects
// owned by the BoostersController; Activate may be called again while active (an extension) and
// then re-applies the multipliers without replaying one-off animations.
//
// What a designer can rely on:
// - Speed: the keeper animates at 1.5x and walks at 1.7x the settings' basePlayerSpeed; his bees
//   get cooldownReduction 0.3 and moveSpeedMultiplier 1.4.
// - Power: the keeper grows by 0.6 per axis over 1 s, hits 3x harder with 1.6x reach; his bees
//   gather 3x. On the end he shrinks back by 0.6 over 2 s.
// - Only the bees owned at activation are touched: a bee hired during a booster stays normal
//   until the booster is next activated (and is reset with the others at the end).
#include <vector>

#include "data/GameTypes.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class ParticleSystem;
}  // namespace eng
class Player;
class Bee;

class Booster {
  public:
    virtual ~Booster() = default;
    BoosterType boosterType = BoosterType::Speed;
    eng::Ref<Player> player;
    bool isActivated = false;

    virtual void Init(Player& p);
    virtual void Activate() { isActivated = true; }
    virtual void DeActivate() { isActivated = false; }

  protected:
    // The bees the keeper owns now (dead references skipped).
    std::vector<Bee*> OwnedBees() const;
};

class SpeedBooster : public Booster {
  public:
    static constexpr float kAnimationSpeed = 1.5f;
    static constexpr float kMoveFactor = 1.7f;
    static constexpr float kBeeCooldownReduction = 0.3f;
    static constexpr float kBeeMoveMultiplier = 1.4f;

    void Init(Player& p) override;
    void Activate() override;
    void DeActivate() override;
};

class PowerBooster : public Booster {
  public:
    PowerBooster() { boosterType = BoosterType::Power; }
    static constexpr float kGrowth = 0.6f;  // per scale axis
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kShrinkSeconds = 2.0f;
    static constexpr float kDamageMultiplier = 3.0f;
    static constexpr float kReachMultiplier = 1.6f;
    static constexpr float kBeeGatherMultiplier = 3.0f;

    void Init(Player& p) override;
    void Activate() override;
    void DeActivate() override;
};

// What plays while one kind is active: particle systems are played and stopped, objects enabled
// and disabled.
struct BoosterEffectsData {
    BoosterType boosterType = BoosterType::Speed;
    std::vector<eng::Ref<eng::ParticleSystem>> particleSystems;
    std::vector<eng::Ref<eng::Object>> objects;
};
