#pragma once
// Gold that flies home: each sale sends a coin from the sell point on the screen to the gold
// counter, and the counter punches when the coin lands. One coin at most every `spacing` seconds,
// so a long sale is a stream, not a swarm. Lives on the HUD, above the gold counter's canvas.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
}

class CoinFlight : public eng::Component {
  public:
    static constexpr float kFlightSeconds = 0.55f;
    static constexpr float kPunchScale = 1.18f;
    float spacing = 0.12f;
    eng::Ref<eng::RectTransform> counter;  // where the coins land
    eng::Ref<eng::RectTransform> layer;    // the element the coins fly in

    void Awake() override;
    void Update() override;
    // A coin from this world point (nothing when it is behind the camera).
    void Launch(eng::vec3 from);
    int flying() const { return flying_; }

  private:
    float sinceLast_ = 1e9f;
    int flying_ = 0;
};
