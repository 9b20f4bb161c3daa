#pragma once
// Keeps the keeper in sight behind the HUD: a HUD part that yields (eng::KeepClear, the booster
// column and the way home) makes way while the keeper stands behind it on the screen, as it does
// for a station's panel. The parts that do not yield (the counters) sit where the camera never
// takes him. On the HUD's root; runs after the camera has moved (LateUpdate).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/KeepClear.h"

class KeeperInSight : public eng::Component {
  public:
    static constexpr float kKeeperHeight = 2.0f;  // metres, feet to the top of his hat
    void LateUpdate() override;

  private:
    std::vector<eng::KeepClear::Reserved> reserved_;  // scratch, kept between frames
};
