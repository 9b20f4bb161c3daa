#pragma once
// What flowers need of the island they grow on: the node broken-off pieces fall under (so they go
// with the island) and the leaf material of its colour scheme. The level manager registers itself
// as the source; with none, pieces stay where they are and flowers keep their model's leaves.
#include "core/Registered.h"
#include "engine/render/Material.h"

namespace eng {
class Transform;
}

class IslandInWorld : public Registered<IslandInWorld> {
  public:
    virtual ~IslandInWorld() = default;
    // The island in play's node, or null.
    virtual eng::Transform* IslandNode() const = 0;
    // The island's leaf material, or null.
    virtual eng::MaterialPtr LeafMaterial() const = 0;
};
