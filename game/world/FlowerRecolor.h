#pragma once
// On a flower model: its petal and leaf renderers, recoloured when the flower builds the model
// (petals from the catalogue row, leaves from the island's material set).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

namespace eng {
class MeshRenderer;
}

class FlowerRecolor : public eng::Component {
  public:
    std::vector<eng::Ref<eng::MeshRenderer>> petals;
    std::vector<eng::Ref<eng::MeshRenderer>> leaves;

    // A null material leaves that group as it is.
    void Recolor(const eng::MaterialPtr& petal, const eng::MaterialPtr& leaf);
};
