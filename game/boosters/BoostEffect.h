#pragma once
// A pulsing ring decoration around a booster's icon while it runs: a fading ring every kInterval.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BoostEffect : public eng::Component {
  public:
    std::string boostTemplate;  // the ring's template (an object with an Image)
    bool isBoosting = false;

    static constexpr float kInterval = 0.8f;
    static constexpr float kRingSeconds = 2.0f;
    static constexpr float kRingScale = 1.8f;

    void StartBoosting();
    void StopBoosting() { isBoosting = false; }

  private:
    eng::Routine Pulse();
};
