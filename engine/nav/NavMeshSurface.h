#pragma once
// Navigation data that belongs to an object (an island): it is in service while the component is
// enabled and its object active, and taken out by its handle when either is switched off. Holding
// the same data in service from elsewhere as well (NavMesh::AddNavMeshData) is safe: data is in
// service once however many holders it has.
#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace eng {

class NavMeshSurface : public Component {
  public:
    const NavMeshDataPtr& navMeshData() const { return data_; }
    // Replaces the data; when the surface is on, the new data goes into service and the old out.
    void SetNavMeshData(NavMeshDataPtr data);
    // Builds data from the sources (NavMeshBuilder) and sets it.
    void BuildNavMesh(const NavMeshSources& sources, const NavMeshBuildSettings& settings = {});
    NavMeshDataHandle handle() const { return handle_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    NavMeshDataPtr data_;
    NavMeshDataHandle handle_;
};

}  // namespace eng
