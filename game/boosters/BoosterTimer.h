#pragma once
// The countdown of a booster kind on the HUD: it shows while its kind runs and hides itself when
// the time is over. It shows as text and as a ring that empties with it (the ring's full turn is
// the longest time left seen since the countdown showed, so a booster extended while running
// refills it), and the kind's boost effect pulses while it shows.
#include "data/GameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class BoostEffect;

class BoosterTimer : public eng::Component {
  public:
    BoosterType boosterType = BoosterType::Speed;
    eng::Ref<eng::Text> timeText;
    eng::Ref<eng::Image> ring;     // a radially filled image
    eng::Ref<BoostEffect> effect;  // pulses while the countdown shows
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    double longest_ = 0;
};
