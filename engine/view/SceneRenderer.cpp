#include "engine/view/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace eng::view {

namespace {
enum class Kind : uint8_t { Lit, Unlit, Sea, Honey };

Kind KindOf(const std::string& shader) {
    if (shader == "Unlit") return Kind::Unlit;
    if (shader == "Sea") return Kind::Sea;
    if (shader == "Honey") return Kind::Honey;
    return Kind::Lit;
}

void PushInstance(std::vector<float>& out, const mat4& m, vec4 color, vec4 extra) {
    const float* p = &m[0][0];
    out.insert(out.end(), p, p + 16);
    out.insert(out.end(), {color.r, color.g, color.b, color.a, extra.x, extra.y, extra.z, extra.w});
}
}  // namespace

size_t SceneRenderer::BatchKeyHash::operator()(const BatchKey& k) const {
    return std::hash<uint64_t>()(k.mesh * 1315423911u ^ k.tex * 2654435761u ^ uint64_t(k.sub) << 40 ^
                                 uint64_t(k.kind) << 48 ^ uint64_t(k.flags) << 56);
}

// Instances that share a mesh range and a material kind, drawn with one instanced call. Batches
// live from frame to frame (their lists keep their room), and go when a frame has nothing for
// them, so that drawing a steady scene allocates nothing.
struct SceneRenderer::Batch {
    BatchKey key;
    size_t firstSeen = 0;  // this frame: position of its first renderer in the renderer list
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    Kind kind = Kind::Lit;
    std::shared_ptr<Texture> texture;
    bool transparent = false, castShadows = true, doubleSided = false;
    // Instances seen by the camera, and those inside the sun's shadow box (culled separately:
    // something behind the camera may still throw a shadow into view).
    std::vector<float> instances, shadowInstances;
    size_t offset = 0, shadowOffset = 0;  // byte offsets in the instance buffer
    int count = 0, shadowCount = 0;
};

// Objects whose material has per-object shader values (sea, honey).
struct SceneRenderer::Single {
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<Material> material;
    mat4 model{1.0f};
    Kind kind;
};

SceneRenderer::SceneRenderer() : matrices_(std::make_unique<MatrixTable>()) {}

bool SceneRenderer::Init(bool gles) {
    bool ok = lit_.Build("lit", shaders::Lit(), gles) && depth_.Build("depth", shaders::Depth(), gles) &&
              sea_.Build("sea", shaders::Sea(), gles) && honey_.Build("honey", shaders::Honey(), gles) &&
              outline_.Build("outline", shaders::Outline(), gles) &&
              particle_.Build("particle", shaders::Particle(), gles);
    if (!ok) return false;
    glGenBuffers(1, &instanceBuf_);
    glGenBuffers(1, &outlineBuf_);
    const float one[GpuCache::kInstanceFloats] = {};
    GpuCache::Refill(instanceBuf_, instanceBytes_, one, sizeof one);

    // Particles: one quad drawn once per particle.
    const float quad[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f, 0, 0.5f, 0.5f, 0, 0.5f, -0.5f, 0};
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleQuad_);
    glGenBuffers(1, &particleBuf_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuf_);
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, 32, nullptr);
    glVertexAttribDivisor(5, 1);
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(16));
    glVertexAttribDivisor(9, 1);
    glBindVertexArray(0);

    // Shadow map: a depth texture compared in the shader (sampler2DShadow). Sixteen bits are plenty
    // for the shadow box (steps of a few millimetres over its depth of a hundred metres or so) and
    // take half the memory of 24, which drivers keep in 32.
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &instanceBuf_);
    glDeleteBuffers(1, &outlineBuf_);
    glDeleteBuffers(1, &particleQuad_);
    glDeleteBuffers(1, &particleBuf_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTex_);
}

namespace {
// Planes of a clip-space box (x, y and z in [-w, w]) as (normal, distance) in world space.
struct Frustum {
    vec4 planes[6];
    explicit Frustum(const mat4& vp) {
        glm::mat4 t = glm::transpose(vp);
        for (int i = 0; i < 3; ++i) {
            planes[2 * i] = t[3] + t[i];
            planes[2 * i + 1] = t[3] - t[i];
        }
        for (vec4& p : planes) p /= glm::length(vec3(p));
    }
    bool Sphere(vec3 c, float r) const {
        for (const vec4& p : planes)
            if (glm::dot(vec3(p), c) + p.w < -r) return false;
        return true;
    }
    // Whether the sphere, moved from c along dir for up to len, comes inside (conservatively, as
    // for Sphere: it may say yes for a corner just outside).
    bool SweptSphere(vec3 c, float r, vec3 dir, float len) const {
        for (const vec4& p : planes) {
            float d = glm::dot(vec3(p), c) + p.w;
            if (std::max(d, d + len * glm::dot(vec3(p), dir)) < -r) return false;
        }
        return true;
    }
};

// The ground under the view and the height of the tallest things on it: what the shadow box
// covers (FitShadow), and how far a shadow can fall (Collect).
constexpr float kGround = 0.0f, kTallest = 8.0f;
}  // namespace

// World matrices of the frame by transform: an open-addressing table kept from frame to frame,
// entries of earlier frames told apart by their frame stamp.
class SceneRenderer::MatrixTable {
  public:
    void NextFrame() {
        if (++stamp_ == 0) {  // after four billion frames: forget every stamp once
            for (Slot& e : slots_) e.stamp = 0;
            stamp_ = 1;
        }
        used_ = 0;
    }
    const mat4* Find(const Transform* t) const {
        if (slots_.empty()) return nullptr;
        for (size_t i = Home(t);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& e = slots_[i];
            if (e.stamp != stamp_) return nullptr;
            if (e.key == t) return &e.value;
        }
    }
    void Insert(const Transform* t, const mat4& m) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        for (size_t i = Home(t);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& e = slots_[i];
            if (e.stamp == stamp_) continue;
            e = {t, stamp_, m};
            ++used_;
            return;
        }
    }

  private:
    struct Slot {
        const Transform* key = nullptr;
        uint32_t stamp = 0;
        mat4 value{1.0f};
    };
    size_t Home(const Transform* t) const {
        uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(t)) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 32) & (slots_.size() - 1);
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(std::max<size_t>(1024, old.size() * 2), Slot());
        used_ = 0;
        for (const Slot& e : old)
            if (e.stamp == stamp_) Insert(e.key, e.value);
    }
    std::vector<Slot> slots_;  // size a power of two, at most half full
    uint32_t stamp_ = 1;
    size_t used_ = 0;
};

// Each transform's world matrix computed once a frame: the parts of a model share their parents'
// matrices instead of walking the chain again for every part.
mat4 SceneRenderer::WorldMatrix(const Transform& t) {
    if (const mat4* known = matrices_->Find(&t)) return *known;
    mat4 local = glm::mat4_cast(t.localRotation);
    local[0] *= t.localScale.x;
    local[1] *= t.localScale.y;
    local[2] *= t.localScale.z;
    local[3] = vec4(t.localPosition, 1.0f);
    mat4 world = t.parent() ? WorldMatrix(*t.parent()) * local : local;
    matrices_->Insert(&t, world);
    return world;
}

void SceneRenderer::Collect() {
    for (Batch& b : batches_) {
        b.instances.clear();
        b.shadowInstances.clear();
        b.count = b.shadowCount = 0;
    }
    singles_.clear();
    matrices_->NextFrame();
    Frustum view(viewProj_), light(lightViewProj_);
    // A caster counts when its shadow can reach what the camera sees: swept along the sunlight down
    // to the ground, it must meet the view (with a little room for the filter's taps at the edge).
    // Casters in the shadow box whose shadows fall outside the view cost the shadow pass and change
    // nothing on screen.
    const vec3 sun = glm::normalize(RenderSettings::sunDirection);
    const float fall = 1.0f / std::max(-sun.y, 0.1f), kTapRoom = 0.25f;
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::All();
    for (size_t ri = 0; ri < renderers.size(); ++ri) {
        MeshRenderer* r = renderers[ri];
        if (!r->mesh || r->IsDestroyed() || !r->isActiveAndEnabled()) continue;
        const auto& mats = r->sharedMaterials();
        if (mats.empty()) continue;
        GpuMesh* g = cache_.Mesh(r->mesh);
        if (!g) continue;
        mat4 model = WorldMatrix(r->transform());
        vec3 centre = vec3(model * vec4(g->centre, 1.0f));
        float scale =
            std::max({glm::length(vec3(model[0])), glm::length(vec3(model[1])), glm::length(vec3(model[2]))});
        float radius = g->radius * scale;
        bool seen = view.Sphere(centre, radius);
        bool casts = shadowsOn_ && r->castShadows && light.Sphere(centre, radius) &&
                     (seen || view.SweptSphere(centre, radius + kTapRoom, sun,
                                               std::max(centre.y + radius - kGround, 0.0f) * fall));
        if (!seen && !casts) continue;
        int subs = r->mesh->subMeshCount();
        for (int s = 0; s < subs; ++s) {
            const MaterialPtr& mat = mats[size_t(std::min(s, int(mats.size()) - 1))];
            if (!mat) continue;
            Kind kind = KindOf(mat->shader);
            if (kind == Kind::Sea || kind == Kind::Honey) {
                if (seen) singles_.push_back({r->mesh, s, mat, model, kind});
                continue;
            }
            TexturePtr tex = mat->GetTexture("_MainTex");
            bool transparent = mat->isTransparent();
            bool doubleSided = mat->GetFloat("_Cull", 2.0f) == 0.0f;
            uint8_t flags = uint8_t((transparent ? 1 : 0) | (r->castShadows ? 2 : 0) | (doubleSided ? 4 : 0));
            BatchKey key{g->shape, s, uint8_t(kind), tex ? tex->id() : 0, flags};
            auto [it, fresh] = batchIndex_.try_emplace(key, batches_.size());
            if (fresh) {
                Batch b;
                b.key = key;
                b.mesh = r->mesh;
                b.subMesh = s;
                b.kind = kind;
                b.texture = tex;
                b.transparent = transparent;
                b.castShadows = r->castShadows && !transparent;
                b.doubleSided = doubleSided;
                batches_.push_back(std::move(b));
            }
            Batch& b = batches_[it->second];
            if (b.count == 0 && b.shadowCount == 0) b.firstSeen = ri;
            if (seen) {
                vec4 emission = mat->GetColor("_Emission", vec4(0.0f));
                PushInstance(b.instances, model, mat->color(),
                             vec4(vec3(emission), mat->GetFloat("_Smoothness", 0.15f)));
                ++b.count;
            }
            if (casts && b.castShadows) {
                PushInstance(b.shadowInstances, model, vec4(1.0f), vec4(0.0f));
                ++b.shadowCount;
            }
        }
    }
    // Batches this frame had nothing for go (with their hold on the mesh and texture); the rest
    // are drawn in the order of their first renderers, as if made afresh this frame (the order in
    // which transparent batches blend).
    size_t kept = 0;
    for (size_t i = 0; i < batches_.size(); ++i)
        if (batches_[i].count > 0 || batches_[i].shadowCount > 0) {
            if (kept != i) batches_[kept] = std::move(batches_[i]);
            ++kept;
        }
    if (kept != batches_.size()) {
        batches_.resize(kept);
        batchIndex_.clear();
        for (size_t i = 0; i < batches_.size(); ++i) batchIndex_.emplace(batches_[i].key, i);
    }
    order_.clear();
    for (Batch& b : batches_) order_.push_back(&b);
    std::sort(order_.begin(), order_.end(),
              [](const Batch* a, const Batch* b) { return a->firstSeen < b->firstSeen; });
    // One upload for every batch of the frame.
    instanceData_.clear();
    for (Batch& b : batches_) {
        b.offset = instanceData_.size() * 4;
        instanceData_.insert(instanceData_.end(), b.instances.begin(), b.instances.end());
        b.shadowOffset = instanceData_.size() * 4;
        instanceData_.insert(instanceData_.end(), b.shadowInstances.begin(), b.shadowInstances.end());
    }
    if (instanceData_.empty()) PushInstance(instanceData_, mat4(1.0f), vec4(1.0f), vec4(0.0f));
    GpuCache::Refill(instanceBuf_, instanceBytes_, instanceData_.data(), instanceData_.size() * 4);
}

void SceneRenderer::FitShadow(const Camera& cam, float aspect) {
    vec3 L = glm::normalize(RenderSettings::sunDirection);
    // The part of the view that shadows cover: up to shadowDistance from the camera, and where the
    // view looks down, only as far as the ground (sea level, plus room for what stands on it).
    // For the game's downward view this is far smaller than the whole frustum slice, so the
    // shadow map is sharper and fewer things are drawn into it.
    float farD = std::min(RenderSettings::shadowDistance, cam.farClip);
    mat4 invVP = glm::inverse(cam.projectionMatrix(aspect) * cam.viewMatrix());
    vec3 eye = cam.transform().position();
    std::vector<vec3> pts;
    for (int i = 0; i < 4; ++i) {
        vec2 ndc(i & 1 ? 1 : -1, i & 2 ? 1 : -1);
        vec4 n = invVP * vec4(ndc, -1, 1), f = invVP * vec4(ndc, 1, 1);
        vec3 pn = vec3(n) / n.w, pf = vec3(f) / f.w;
        vec3 dir = glm::normalize(pf - pn);
        float t = farD;
        if (dir.y < -1e-4f) t = std::min(t, (kGround - eye.y) / dir.y);
        t = std::max(t, glm::length(pn - eye));
        vec3 far = eye + dir * t;
        pts.insert(pts.end(), {pn, far, far + vec3(0, kTallest, 0)});
    }
    // The light-space box around those points, its size in whole metres and its position in
    // whole texels: while the camera glides (it only moves, it does not turn) the box keeps its
    // size and the shadow edges stay put.
    vec3 up = std::abs(L.y) > 0.99f ? vec3(0, 0, 1) : vec3(0, 1, 0);
    mat4 lightView = glm::lookAtLH(vec3(0.0f), L, up);
    vec3 lo(1e30f), hi(-1e30f);
    for (vec3 p : pts) {
        vec3 q = vec3(lightView * vec4(p, 1.0f));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    vec2 size = glm::ceil(vec2(hi - lo) + 2.0f);
    vec2 texel = size / float(shadowSize_);
    vec2 mid = glm::floor(vec2(lo + hi) * 0.5f / texel) * texel;
    mat4 proj = glm::orthoLH_NO(mid.x - size.x / 2, mid.x + size.x / 2, mid.y - size.y / 2,
                                mid.y + size.y / 2, lo.z - 60.0f, hi.z + 1.0f);
    lightViewProj_ = proj * lightView;
}

void SceneRenderer::SetLighting(Shader& s) {
    s.Set("uViewProj", viewProj_);
    s.Set("uLightViewProj", lightViewProj_);
    s.Set("uSunDir", -glm::normalize(RenderSettings::sunDirection));
    s.Set("uSunColor", RenderSettings::sunColor * RenderSettings::sunIntensity);
    s.Set("uAmbient", RenderSettings::ambientColor);
    s.Set("uFogColor", RenderSettings::fogColor);
    s.Set("uFogOn", RenderSettings::fog ? 1.0f : 0.0f);
    s.Set("uFogRange", vec2(RenderSettings::fogStart, RenderSettings::fogEnd));
    s.Set("uCamPos", camPos_);
    s.Set("uShadowOn", shadowsOn_ ? 1.0f : 0.0f);
    s.Set("uShadowStrength", RenderSettings::shadowStrength);
    s.Set("uShadowTexel", vec2(1.0f / float(shadowSize_)));
    s.Set("uTime", float(Time::time));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    s.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::ShadowPass(DrawStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glDisable(GL_CULL_FACE);  // thin parts (petals, leaves) cast from both sides
    depth_.Use();
    depth_.Set("uLightViewProj", lightViewProj_);
    for (Batch* b : order_) DrawBatch(*b, true, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
}

void SceneRenderer::DrawBatch(Batch& b, bool shadow, DrawStats& stats) {
    int count = shadow ? b.shadowCount : b.count;
    GpuMesh* g = cache_.Mesh(b.mesh);
    if (!g || count == 0) return;
    SubMesh sm = b.mesh->subMesh(b.subMesh);
    glBindVertexArray(g->vao);
    GpuCache::BindInstances(instanceBuf_, shadow ? b.shadowOffset : b.offset);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(sm.indexStart) * 4), count);
    ++stats.drawCalls;
    stats.triangles += long(sm.indexCount / 3) * count;
}

void SceneRenderer::DrawBatches(bool transparent, DrawStats& stats) {
    lit_.Use();
    SetLighting(lit_);
    lit_.Set("uMainTex", 0);
    for (Batch* batch : order_) {
        Batch& b = *batch;
        if (b.transparent != transparent || b.count == 0) continue;
        if (b.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        lit_.Set("uUnlit", b.kind == Kind::Unlit ? 1.0f : 0.0f);
        lit_.Set("uHasTex", b.texture ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, cache_.Texture(b.texture));
        DrawBatch(b, false, stats);
    }
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::DrawSingles(DrawStats& stats) {
    for (Single& s : singles_) {
        GpuMesh* g = cache_.Mesh(s.mesh);
        if (!g) continue;
        const Material& m = *s.material;
        Shader& sh = s.kind == Kind::Sea ? sea_ : honey_;
        sh.Use();
        SetLighting(sh);
        sh.Set("uModel", s.model);
        if (s.kind == Kind::Sea) {
            glEnable(GL_CULL_FACE);
            sh.Set("uShallow", m.GetColor("_DepthGradientShallow", vec4(0.33f, 0.86f, 0.86f, 1)));
            sh.Set("uDeep", m.GetColor("_DepthGradientDeep", vec4(0.09f, 0.36f, 0.72f, 1)));
            sh.Set("uFoam", m.GetColor("_FoamColor", vec4(1)));
        } else {
            glDisable(GL_CULL_FACE);
            TexturePtr t = m.GetTexture("RainbowTexture");
            glBindTexture(GL_TEXTURE_2D, cache_.Texture(t));
            sh.Set("uRainbow", 0);
            sh.Set("uHasTex", t ? 1.0f : 0.0f);
            sh.Set("uFill", m.GetFloat("_FillAmount", 0.0f));
            sh.Set("uBoundsY", vec2(g->minY, g->maxY));
            sh.Set("uWobble", vec2(m.GetFloat("_WobbleX"), m.GetFloat("_WobbleZ")));
            sh.Set("uTint", m.color());
            sh.Set("uFoam", m.GetColor("_FoamColor", vec4(1, 0.9f, 0.5f, 1)));
        }
        SubMesh sm = s.mesh->subMesh(s.subMesh);
        glBindVertexArray(g->vao);
        GpuCache::BindInstances(instanceBuf_, 0);
        glDrawElements(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(sm.indexStart) * 4));
        ++stats.drawCalls;
        stats.triangles += long(sm.indexCount / 3);
    }
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::DrawOutlines(int width, int height, DrawStats& stats) {
    std::unordered_map<uint64_t, std::pair<std::shared_ptr<Mesh>, std::vector<float>>> byMesh;
    float scale = float(height) / 720.0f;
    for (Outline* o : Outline::All()) {
        if (o->IsDestroyed() || !o->isActiveAndEnabled() || o->width <= 0) continue;
        for (MeshRenderer* r : o->object().GetComponentsInChildren<MeshRenderer>()) {
            if (!r->mesh || !r->enabled()) continue;
            auto& entry = byMesh[r->mesh->id()];
            entry.first = r->mesh;
            PushInstance(entry.second, r->transform().localToWorldMatrix(), o->color,
                         vec4(o->width * scale, 0, 0, 0));
        }
    }
    if (byMesh.empty()) return;
    std::vector<float> data;
    std::vector<std::tuple<std::shared_ptr<Mesh>, size_t, int>> draws;
    for (auto& [id, e] : byMesh) {
        draws.emplace_back(e.first, data.size() * 4, int(e.second.size() / GpuCache::kInstanceFloats));
        data.insert(data.end(), e.second.begin(), e.second.end());
    }
    GLuint buf = outlineBuf_;
    GpuCache::Refill(buf, outlineBytes_, data.data(), data.size() * 4);
    outline_.Use();
    outline_.Set("uViewProj", viewProj_);
    outline_.Set("uViewport", vec2(float(width), float(height)));
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);  // only the pushed-out back of the hull shows, around the silhouette
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (auto& [mesh, offset, count] : draws) {
        GpuMesh* g = cache_.Mesh(mesh);
        if (!g) continue;
        glBindVertexArray(g->vao);
        GpuCache::BindInstances(buf, offset);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(mesh->indices.size()), GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        stats.triangles += long(mesh->triangleCount()) * count;
    }
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void SceneRenderer::DrawParticles(DrawStats& stats) {
    std::vector<float>& data = particleData_;
    data.clear();
    for (ParticleSystem* ps : ParticleSystem::All()) {
        if (ps->IsDestroyed() || !ps->isActiveAndEnabled()) continue;
        for (const Particle& p : ps->particles()) {
            float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            float size = p.size * glm::mix(1.0f, ps->endSizeFactor, t);
            float alpha = p.color.a * (1.0f - glm::smoothstep(0.6f, 1.0f, t));
            data.insert(data.end(), {p.position.x, p.position.y, p.position.z, size, p.color.r, p.color.g,
                                     p.color.b, alpha});
        }
    }
    int n = int(data.size() / 8);
    stats.particles = n;
    if (n == 0) return;
    GpuCache::Refill(particleBuf_, particleBytes_, data.data(), data.size() * 4);
    particle_.Use();
    particle_.Set("uViewProj", viewProj_);
    particle_.Set("uCamRight", camRight_);
    particle_.Set("uCamUp", camUp_);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleVao_);
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, n);
    ++stats.drawCalls;
    stats.triangles += 2L * n;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::Render(int width, int height, DrawStats& stats, GLuint target) {
    cache_.NextFrame();
    Camera* cam = Camera::main();
    hasCamera_ = cam != nullptr;
    vec4 clear = cam ? cam->backgroundColor : vec4(RenderSettings::fogColor, 1.0f);
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width, height);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!cam) return;
    float aspect = float(width) / float(std::max(height, 1));
    viewProj_ = cam->projectionMatrix(aspect) * cam->viewMatrix();
    camPos_ = cam->transform().position();
    camRight_ = cam->transform().right();
    camUp_ = cam->transform().up();

    shadowsOn_ = RenderSettings::shadowDistance > 0;
    if (shadowsOn_) FitShadow(*cam, aspect);
    Collect();
    for (auto& b : batches_) stats.renderers += b.count;
    stats.renderers += int(singles_.size());

    // The engine's world is left-handed: front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (shadowsOn_) {
        ShadowPass(stats);
        glViewport(0, 0, width, height);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawBatches(false, stats);
    DrawSingles(stats);
    DrawOutlines(width, height, stats);
    DrawParticles(stats);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(true, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    if (Time::frameCount % 120 == 0) cache_.Sweep();
}

}  // namespace eng::view
