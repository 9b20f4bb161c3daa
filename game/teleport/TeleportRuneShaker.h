#pragma once
// Shakes the teleport button's rune after the artifact is picked in this run, until the first
// press of the button (after a restart with the artifact owned the rune stays still). A press
// during a shake lets that shake finish; no further one starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class Object;
}

class TeleportRuneShaker : public eng::Component {
  public:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kCycleSeconds = 1.5f;  // wait after a shake before the next
    static constexpr float kShakeDegrees = 45.0f;

    eng::Ref<eng::Object> shakeObject;
    bool isShaking() const { return isShaking_; }

    void Awake() override;
    void OnDisable() override { cycling_ = false; }  // routines end with the object
    void StartShaking();

  private:
    void ShakeOnce();
    eng::Routine Cycles();
    bool isShaking_ = false;
    bool cycling_ = false;  // one chain of cycles at a time, however often the artifact is granted
};
