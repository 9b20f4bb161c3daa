#pragma once
// The keeper's boosters: starts them from the inventory, extends a running one by the same time
// again, ends them when their stored end time has passed, and resumes them at the next start.
//
// What a designer can rely on:
// - The end of each kind's period is the record's BoosterData::estimatedTime (UTC), so a booster
//   keeps running while the game is in the background.
// - At the next start a booster resumes with what it had left when the game last lost focus
//   (the record's lastExitTime): time spent closed does not count.
// - boosterActivated is raised for every start and every extension; boosterDeactivated once at
//   the end of the whole period.
// - The particle systems and objects listed per kind play / show only while the kind is active.
#include <memory>
#include <vector>

#include "boosters/Booster.h"
#include "data/GameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class ParticleSystem;
}  // namespace eng
class Player;

class BoostersController : public eng::Component {
  public:
    // Raised when a booster is taken from the record; the boosters box answers.
    static inline eng::Event<BoosterType> boosterUsed;
    // Raised as a booster's time starts; the boosters box, the effects and the camera (via content) answer.
    static inline eng::Event<BoosterType> boosterActivated;
    // Raised as its time runs out; the camera answers (content/BoosterContent.cpp).
    static inline eng::Event<BoosterType> boosterDeactivated;

    std::vector<eng::Ref<eng::ParticleSystem>> speedBoosterPSs;
    std::vector<eng::Ref<eng::Object>> speedBoosterObjects;
    std::vector<eng::Ref<eng::ParticleSystem>> attackBoosterPSs;
    std::vector<BoosterEffectsData> boosterEffectsDatas;
    std::vector<std::unique_ptr<Booster>> boosters;  // power, then speed
    eng::Ref<Player> player;

    // Once, at the keeper's start (Start calls it when nobody did before).
    void Init();
    // Takes one booster of the kind from the inventory and starts it for the settings' boostersTime.
    void UseBooster(BoosterType type);
    // Starts or extends the kind's period by `time` seconds.
    void ActivateBooster(BoosterType type, float time);
    void DeactivateBooster(BoosterType type);
    Booster* GetBooster(BoosterType type);
    BoosterEffectsData* GetBoosterEffectsData(BoosterType type);
    bool initialized() const { return initialized_; }

    void Start() override;
    void Update() override;

  private:
    bool initialized_ = false;
};
