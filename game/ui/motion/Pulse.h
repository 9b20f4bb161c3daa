#pragma once
// Breathing icons. While enabled the object scales to a target and back (one second each way,
// two loops Yoyo), waits those two seconds and starts again, so it pulses without a pause;
// disabling stops the cycle (a running scale finishes by itself). Every enable starts a fresh
// cycle from the present scale. A leg still running when the next cycle starts (frame timing) is
// completed first, so the resting scale never creeps.
//   Pulse:       to `intensity`, linear.
//   BouncePulse: to 1.2, with a bouncing ease (InBounce).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class PulseCycle : public eng::Component {
  public:
    static constexpr float kLegSeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual float TargetScale() const = 0;
    virtual eng::Ease LegEase() const = 0;

  private:
    eng::Routine Cycle();
    eng::Tweener leg_;
};

class Pulse : public PulseCycle {
  public:
    float intensity = 1.2f;  // target uniform scale

  protected:
    float TargetScale() const override { return intensity; }
    eng::Ease LegEase() const override { return eng::Ease::Linear; }
};

class BouncePulse : public PulseCycle {
  protected:
    float TargetScale() const override { return 1.2f; }
    eng::Ease LegEase() const override { return eng::Ease::InBounce; }
};
