#pragma once
// Draws the 3D scene of the main camera from the render data: a shadow pass of the sun, then lit
// meshes batched by mesh and material kind (one instanced draw per batch, per-object matrices and
// colours in the instance data), the sea and honey surfaces, outlines, particles and transparent
// meshes. Counts of the last frame are kept for the developer overlay and the draw benchmark.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/view/GpuCache.h"
#include "engine/view/Shader.h"

namespace eng {
class Camera;
class Transform;
class MeshRenderer;
class Material;
}  // namespace eng

namespace eng::view {

struct DrawStats {
    int drawCalls = 0;
    long triangles = 0;
    int renderers = 0;
    int particles = 0;
    void Reset() { *this = DrawStats(); }
};

class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    bool Init(bool gles);
    // Draws into `target` (0: the window) of the given size. Without a main camera it clears to
    // the fog colour and draws nothing.
    void Render(int width, int height, DrawStats& stats, GLuint target = 0);
    // The camera's matrices of the last Render (world-space canvases draw with them).
    const mat4& viewProj() const { return viewProj_; }
    bool hasCamera() const { return hasCamera_; }
    GpuCache& cache() { return cache_; }

  private:
    // What makes two draws one batch: the mesh range, the material kind, its texture and the
    // flags (transparent, casts shadows, double-sided).
    struct BatchKey {
        uint64_t mesh;  // the mesh's shape (GpuMesh::shape): equal meshes are one batch
        int sub;
        uint8_t kind;
        uint64_t tex;
        uint8_t flags;
        bool operator==(const BatchKey& o) const {
            return mesh == o.mesh && sub == o.sub && kind == o.kind && tex == o.tex && flags == o.flags;
        }
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& k) const;
    };
    struct Batch;
    struct Single;
    class MatrixTable;
    void Collect();
    mat4 WorldMatrix(const Transform& t);
    void ShadowPass(DrawStats& stats);
    void DrawBatch(Batch& b, bool shadow, DrawStats& stats);
    void DrawBatches(bool transparent, DrawStats& stats);
    void DrawSingles(DrawStats& stats);
    void DrawOutlines(int width, int height, DrawStats& stats);
    void DrawParticles(DrawStats& stats);
    void SetLighting(Shader& s);
    void FitShadow(const Camera& cam, float aspect);

    Shader lit_, depth_, sea_, honey_, outline_, particle_;
    GpuCache cache_;
    GLuint instanceBuf_ = 0, outlineBuf_ = 0, particleVao_ = 0, particleQuad_ = 0, particleBuf_ = 0;
    size_t instanceBytes_ = 0, outlineBytes_ = 0, particleBytes_ = 0;  // their storage (Refill)
    GLuint shadowFbo_ = 0, shadowTex_ = 0;
    int shadowSize_ = 2048;
    bool shadowsOn_ = false;
    GLuint target_ = 0;
    bool hasCamera_ = false;
    mat4 viewProj_{1.0f}, lightViewProj_{1.0f};
    vec3 camPos_{0.0f}, camRight_{1, 0, 0}, camUp_{0, 1, 0};

    std::vector<Batch> batches_;
    std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;  // into batches_
    std::vector<Batch*> order_;                                      // this frame's batches in drawing order
    std::vector<Single> singles_;
    std::vector<float> instanceData_, particleData_;
    std::unique_ptr<MatrixTable> matrices_;
};

}  // namespace eng::view
