#pragma once
// Particle feedback for the game's happenings: bursts on the keeper after weapon and bag purchases
// and when a booster starts, bursts on every bee after a bee power purchase and on each newly
// spawned bee, a splash in the flower's honey colour on every flower hit, and the area-gather
// effect on a bee whose peck hit every flower around it.
//
// What a designer can rely on:
// - Bursts are new instances of their templates, made children of their target (so they follow
//   it) at the target's pose, the template's own offset applied on top. They are never removed by
//   this manager: burst templates end and remove themselves (ParticleSystemAutoDestroy).
// - Ordinary flower splashes come from a pool of kFlowerSplashPool instances made in Initialize
//   and handed out in strict rotation: the 51st hit within one splash's life takes back the
//   oldest one, which is stopped, moved and restarted. Bonus flowers get a new splash per hit.
// - Template names that do not exist only log an error; no effect is shown.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Outline;
}  // namespace eng
class Bee;
class Flower;

class EffectsManager : public Singleton<EffectsManager> {
  public:
    static constexpr int kFlowerSplashPool = 50;

    std::string beeUpgradePS;           // on each of the keeper's bees after a bee power purchase
    std::string beeHirePS;              // on a bee when it is spawned
    std::string weaponUpgradePS;        // on the keeper after a weapon purchase
    std::string bagUpgradePS;           // on the keeper after a bag purchase and a booster start
    std::string flowerDamagedPS;        // the pooled flower-hit splash
    std::string bonusFlowerDamagedPS;   // the splash made anew for each bonus flower hit
    std::string aoeGatherPS;            // on a bee at each area gather, unrotated
    eng::Ref<eng::Outline> outlinable;  // kept for designers; no rule reads it

    // Instances of one template handed out in strict rotation.
    class ParticlePool {
      public:
        ParticlePool(const std::string& templateName, int count);
        // The first instance, which moves to the end of the line; null when the engine no longer
        // has it (destroyed with its scene).
        eng::Object* getAvailabeParticle();
        int getAmount() const { return amount; }

      private:
        int amount;
        std::vector<eng::Ref<eng::Object>> particles;
    };

    EffectsManager();

    // Makes the flower splash pool (and the shipped effect templates if they are not there).
    void Initialize() override;
    // Subscribes to the purchases, bee spawns, flower hits, area gathers and booster starts.
    void AfterInit() override;

    // Reactions, public so that tools and tests can drive them.
    void OnWeaponUpgraded();
    void OnBagUpgraded();
    void OnBeesUpgraded();
    void OnBeeSpawned(Bee& bee);
    void OnBoosterActivated();
    void OnAreaGathered(Bee& bee);
    void OnFlowerValueChanged(Flower& flower, double value, eng::Object* changer);

    // The pool, null before Initialize.
    ParticlePool* flowerSplashes() const { return pool_.get(); }

  private:
    void BurstOn(const std::string& templateName, eng::Object& target);
    void BurstOnKeeper(const std::string& templateName);
    std::unique_ptr<ParticlePool> pool_;
    bool subscribed_ = false;
};
