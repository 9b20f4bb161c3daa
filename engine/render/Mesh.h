#pragma once
// A triangle mesh as plain data: the game and the model kit fill it, the view uploads it. Meshes are
// shared assets held by std::shared_ptr, so many renderers can show one mesh; the view keys its GPU
// copy by id() and uploads again whenever revision() moves (call MarkChanged after editing).
//
// Low-poly convention: every triangle has its own three vertices with the face normal (flat
// shading), so colours and normals are per face. Colours multiply the material colour; keep them
// white on parts that a designer recolours through materials.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
    vec3 min{0.0f};
    vec3 max{0.0f};
    vec3 center() const { return (min + max) * 0.5f; }
    vec3 size() const { return max - min; }
};

// A range of the index list drawn with one material (material i draws sub-mesh i).
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh {
  public:
    std::string name;
    std::vector<vec3> positions;
    std::vector<vec3> normals;  // one per position; empty: the view computes flat normals
    std::vector<vec4> colors;   // one per position; empty: white
    std::vector<vec2> uvs;      // one per position; empty: zero (the sea keeps its shore distance in uv.x)
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: one sub-mesh covering every index

    Mesh();
    explicit Mesh(std::string meshName) : Mesh() { name = std::move(meshName); }
    // A copy is a new asset with its own id (so that the view never takes it for the original);
    // assigning keeps this mesh's id and moves its revision.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) = default;
    Mesh& operator=(Mesh&&) = default;

    uint64_t id() const { return id_; }
    uint64_t revision() const { return revision_; }
    void MarkChanged() { ++revision_; }

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    int subMeshCount() const { return subMeshes.empty() ? 1 : int(subMeshes.size()); }
    SubMesh subMesh(int i) const;
    Bounds bounds() const;

    // Equal content: the vertex lists, indices and sub-meshes, bit for bit (the name aside). The
    // hash is equal for equal content.
    uint64_t ContentHash() const;
    bool SameContent(const Mesh& other) const;

    // Fills normals with each triangle's face normal. Triangles that share vertices get the
    // normal of the last one, so flat-shaded meshes should not share (see ModelKit::Flatten).
    void RecalculateFlatNormals();
    // Gives every vertex one colour (creating the colour list when absent).
    void SetColor(vec4 c);
    // Fills missing per-vertex lists so every list has one entry per position.
    void CompleteAttributes();

  private:
    uint64_t id_;
    uint64_t revision_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
