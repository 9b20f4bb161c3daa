#pragma once
// Puts an island's navigation data into service while the island is enabled: finds the first
// navigation surface among its children and adds that surface's data, removing it again by the
// kept handle when disabled. (Data in service from several holders is in service once.)
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavMesh.h"

namespace eng {
class NavMeshSurface;
}

class NavMeshUpdateOnEnable : public eng::Component {
  public:
    eng::NavMeshDataHandle handle() const { return handle_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Ref<eng::NavMeshSurface> surface_;
    eng::NavMeshDataHandle handle_;
};
