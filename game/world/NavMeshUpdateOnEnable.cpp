/*
 * Adds the data of a child surface on enable and keeps the handle, which disabling needs to take
 * that same data out again.
 */
#include "world/NavMeshUpdateOnEnable.h"

#include "engine/core/Object.h"
#include "engine/nav/NavMeshSurface.h"

void NavMeshUpdateOnEnable::OnEnable() {
    surface_ = GetComponentInChildren<eng::NavMeshSurface>();
    if (eng::NavMeshSurface* s = surface_.get()) handle_ = eng::NavMesh::AddNavMeshData(s->navMeshData());
}

void NavMeshUpdateOnEnable::OnDisable() {
    eng::NavMesh::RemoveNavMeshData(handle_);
    handle_ = {};
}
