#pragma once
// Removes its object once the particle system on the same object has finished: not emitting and
// no live particle left in it or its children. For one-shot effects made per use (bursts, bonus
// flower splashes). An object without a particle system is left alone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class ParticleSystem;
}

class ParticleSystemAutoDestroy : public eng::Component {
  public:
    void Start() override;
    void Update() override;

  private:
    eng::Ref<eng::ParticleSystem> particles;
};
