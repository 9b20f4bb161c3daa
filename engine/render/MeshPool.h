#pragma once
// One shared asset for every set of equal meshes. Models are built per object from the same
// recipe (each flower of a kind, each bee, each station), so without this every one of them would
// carry its own copy of the same triangles: in memory, as GPU buffers and as a draw of its own.
// With it, equal meshes are one asset with one id, which the view draws as one instanced batch.
//
// What a caller can rely on:
// - Share(m) returns the live mesh equal to m (same name, vertices, indices and sub-meshes, bit for
//   bit) when there is one, else m itself, which then stands for its kind.
// - Only meshes whose owners are all gone leave the pool; the pool holds no mesh alive.
// - A shared mesh is everyone's: do not edit it in place. Copy it first (Mesh's copy has its own
//   id), edit the copy and MarkChanged; edits to a mesh after Share do not re-key it.
#include <cstddef>

#include "engine/render/Mesh.h"

namespace eng {

struct MeshPool {
    static MeshPtr Share(MeshPtr mesh);
    // The live pooled mesh equal to `mesh`, or null; allocates nothing, so a builder can ask before
    // it makes its mesh (MeshBuilder::Build).
    static MeshPtr Find(const Mesh& mesh);
    // Distinct meshes alive in the pool (tests, memory figures).
    static size_t liveCount();
};

}  // namespace eng
