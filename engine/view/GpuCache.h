#pragma once
// GPU copies of meshes and textures, keyed by the asset's id and refreshed when its revision moves.
// Entries whose asset is gone (or that went unused for a while) are freed by Sweep().
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/view/Gl.h"

namespace eng::view {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint64_t revision = 0;
    int64_t lastUsed = 0;
    std::weak_ptr<Mesh> source;
    float minY = 0, maxY = 0;  // local bounds (the honey shader fills between them)
    vec3 centre{0.0f};         // local bounding sphere (culling)
    float radius = 0;
    // Equal for meshes of equal content (a copy of the same body per wild bee, the chests' equal
    // marks): what the batch key holds, so they draw as one batch.
    uint64_t shape = 0;
};

class GpuCache {
  public:
    ~GpuCache();
    // The VAO has the mesh attributes (0-4) and instance attributes 5-10 enabled with divisor 1;
    // the caller points 5-10 at its instance data (BindInstances).
    GpuMesh* Mesh(const std::shared_ptr<eng::Mesh>& m);
    GLuint Texture(const std::shared_ptr<eng::Texture>& t);
    GLuint WhiteTexture();
    void Sweep();
    void NextFrame() { ++frame_; }
    static void BindInstances(GLuint buffer, size_t byteOffset);
    // Fills a buffer written once a frame, keeping its storage while the data fits (`capacity`
    // is its size in bytes): the driver then neither frees nor allocates a block every frame.
    static void Refill(GLuint buffer, size_t& capacity, const void* data, size_t bytes);
    static constexpr int kInstanceFloats = 24;  // mat4, colour, extra

  private:
    struct GpuTexture {
        GLuint id = 0;
        uint64_t revision = 0;
        int64_t lastUsed = 0;
        std::weak_ptr<eng::Texture> source;
    };
    uint64_t ShapeOf(const std::shared_ptr<eng::Mesh>& m);
    struct Shape {
        std::weak_ptr<eng::Mesh> example;  // a mesh of this content when it was uploaded
        uint64_t id = 0;
    };
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_multimap<uint64_t, Shape> shapes_;  // by content hash
    uint64_t nextShape_ = 1;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    GLuint white_ = 0;
    int64_t frame_ = 0;
};

}  // namespace eng::view
