/*
 * Keeps the surface's data in service while it is enabled; a valid handle_ marks data it has
 * added.
 */
#include "engine/nav/NavMeshSurface.h"

namespace eng {

void NavMeshSurface::SetNavMeshData(NavMeshDataPtr data) {
    bool on = handle_.valid();
    // The old data goes first: OnEnable adds nothing while a handle is held.
    if (on) OnDisable();
    data_ = std::move(data);
    if (on || isActiveAndEnabled()) OnEnable();
}

void NavMeshSurface::BuildNavMesh(const NavMeshSources& sources, const NavMeshBuildSettings& settings) {
    SetNavMeshData(NavMeshBuilder::Build(sources, settings));
}

void NavMeshSurface::OnEnable() {
    if (data_ && !handle_.valid()) handle_ = NavMesh::AddNavMeshData(data_);
}

void NavMeshSurface::OnDisable() {
    NavMesh::RemoveNavMeshData(handle_);
    handle_ = {};
}

}  // namespace eng
