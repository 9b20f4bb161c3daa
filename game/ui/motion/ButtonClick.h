#pragma once
// The press bump of a button: on every click of the button on the same object, `clicked` (the
// platform answers with a medium haptic tap while vibration is switched on), then any running tweens of the
// object are finished at once, then the object grows by 0.3 and back over 0.2 s. A second quick click
// therefore completes the first bump and starts a new one from the resting size.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
}

class ButtonClick : public eng::Component {
  public:
    static constexpr float kBump = 0.3f;
    static constexpr float kLegSeconds = 0.1f;

    // Raised by every bumped button's click; the platform cues answer (a haptic tap).
    static inline eng::Event<> clicked;  // any bumped button

    void Start() override;
    // The click step (also for tools and tests).
    void Click();

  private:
    eng::Ref<eng::Button> button;
};
