#pragma once
// On a child of the keeper, with a trigger volume: a wild bee that flies into it is tamed. It is
// ready 0.2 s of real time after its creation, so bees the keeper spawns among are not taken by
// accident in the first moment.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Bee;

class BeeTamer : public eng::Component {
  public:
    static constexpr double kReadyDelay = 0.2;  // real seconds

    eng::Event<Bee&> tamed;
    bool isReady() const { return isReady_; }

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;

  private:
    eng::Routine BecomeReady();
    bool isReady_ = false;
};
