#pragma once
// On the damage particle template: the effect takes the flower's honey colour.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class ParticleSystem;
}

class FlowerDamagePS : public eng::Component {
  public:
    std::vector<eng::Ref<eng::ParticleSystem>> particleSystems;

    void UpdateColor(eng::vec4 color);
};
