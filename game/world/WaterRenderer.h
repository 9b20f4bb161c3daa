#pragma once
// The sea surface, recoloured per island from a colour pack chosen by the level manager.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class MeshRenderer;
}

// Entries 0, 1, 2: shallow, deep and foam colours of the sea.
struct WaterColorsPack {
    std::vector<eng::vec4> colors;
};

class WaterRenderer : public eng::Component {
  public:
    eng::Ref<eng::MeshRenderer> meshRenderer;

    // Needs at least three colours; a shorter list is ignored (logged).
    void SetWaterColor(const std::vector<eng::vec4>& colors);
};
