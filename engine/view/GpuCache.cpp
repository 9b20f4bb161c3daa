/*
 * Keeps a GPU copy of the meshes and textures asked for, keyed by id. A request uploads the source
 * when its revision differs from the stored one, and stamps the entry with the current frame.
 * Meshes also get a shape number, which meshes of equal content can share. Sweep frees entries by
 * those stamps and by whether the source still lives; the entries hold weak references, so the
 * cache keeps no mesh or texture alive. The GL calls need their context current, in the destructor
 * too.
 */
#include "engine/view/GpuCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::view {
namespace {
constexpr int kVertexFloats = 15;  // position 3, normal 3, colour 4, uv 2, smooth normal 3

// Normals averaged over every vertex at the same place: the outline pushes the hull out along
// these so that flat-shaded corners do not crack open. Places are compared to the millimetre, by
// sorting the vertices by place (no map of every vertex: the sea and the ground have tens of
// thousands).
std::vector<vec3> SmoothNormals(const eng::Mesh& m) {
    struct Key {
        int x, y, z;
        uint32_t vertex;
        bool SamePlace(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
        bool operator<(const Key& o) const {
            // The vertex number breaks ties, so the order, and with it the order of summing, is
            // the same on each run.
            return x != o.x ? x < o.x : y != o.y ? y < o.y : z != o.z ? z < o.z : vertex < o.vertex;
        }
    };
    std::vector<Key> keys(m.positions.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const vec3& p = m.positions[i];
        keys[i] = {int(std::lround(p.x * 1000)), int(std::lround(p.y * 1000)), int(std::lround(p.z * 1000)),
                   uint32_t(i)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<vec3> out(m.positions.size());
    for (size_t first = 0; first < keys.size();) {
        size_t last = first;
        vec3 sum(0.0f);
        for (; last < keys.size() && keys[last].SamePlace(keys[first]); ++last)
            sum += m.normals[keys[last].vertex];
        for (size_t k = first; k < last; ++k) {
            uint32_t v = keys[k].vertex;
            // Normals (1, 0, 0) and (0, 1, 0) give about (0.71, 0.71, 0). Opposite ones, as on a
            // two-sided sheet, cancel to zero, which cannot be normalised, so each vertex keeps
            // its own.
            out[v] = glm::length(sum) > 1e-6f ? glm::normalize(sum) : m.normals[v];
        }
        first = last;
    }
    return out;
}

void Upload(GpuMesh& g, const eng::Mesh& src) {
    // Kit meshes come with every list filled; only a hand-made one needs a completed copy.
    size_t n = src.positions.size();
    bool complete = src.normals.size() == n && src.colors.size() == n && src.uvs.size() == n;
    eng::Mesh filled;
    if (!complete) {
        filled = src;
        filled.CompleteAttributes();
    }
    const eng::Mesh& m = complete ? src : filled;
    std::vector<vec3> smooth = SmoothNormals(m);
    std::vector<float> data;
    data.reserve(m.positions.size() * kVertexFloats);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const vec3 &p = m.positions[i], &n = m.normals[i], &s = smooth[i];
        const vec4& c = m.colors[i];
        const vec2& uv = m.uvs[i];
        data.insert(data.end(),
                    {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y, s.x, s.y, s.z});
    }
    Bounds b = m.bounds();
    g.minY = b.min.y;
    g.maxY = b.max.y;
    g.centre = b.center();
    // Half the box's diagonal, so the sphere holds the whole box: a size of (2, 2, 1) gives 1.5.
    g.radius = glm::length(b.size()) * 0.5f;
    // The layout is set up once; a later revision only refills the same buffers. The attribute
    // offsets come out at 0, 12, 24, 40 and 48 bytes in a 60-byte vertex.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        const int sizes[5] = {3, 3, 4, 2, 3};
        size_t off = 0;
        for (int a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(GLuint(a));
            glVertexAttribPointer(GLuint(a), sizes[a], GL_FLOAT, GL_FALSE, kVertexFloats * 4,
                                  reinterpret_cast<void*>(off));
            off += size_t(sizes[a]) * 4;
        }
        // Locations 5 to 10 step once per instance. Their pointers are left to BindInstances,
        // which must run with this vertex array bound before drawing.
        for (int a = 5; a <= 10; ++a) {
            glEnableVertexAttribArray(GLuint(a));
            glVertexAttribDivisor(GLuint(a), 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * 4), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * 4), m.indices.data(), GL_STATIC_DRAW);
    // Unbound so that a later element buffer binding cannot change this mesh's.
    glBindVertexArray(0);
}
}  // namespace

GpuCache::~GpuCache() {
    for (auto& [id, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    if (white_) glDeleteTextures(1, &white_);
}

void GpuCache::BindInstances(GLuint buffer, size_t byteOffset) {
    // The pointers below take the buffer bound here. With an offset of 960, location 7 reads from
    // 960 + 2 * 16 = 992.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (int i = 0; i < 6; ++i)
        glVertexAttribPointer(GLuint(5 + i), 4, GL_FLOAT, GL_FALSE, kInstanceFloats * 4,
                              reinterpret_cast<void*>(byteOffset + size_t(i) * 16));
}

void GpuCache::Refill(GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // Doubling keeps slowly growing data from reallocating each time: from 1000 bytes, a need
        // of 1200 gives 2000, and one of 5000 gives 5000. The old content is lost, but the new
        // data is written from the start anyway.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

GpuMesh* GpuCache::Mesh(const std::shared_ptr<eng::Mesh>& m) {
    if (!m || m->indices.empty()) return nullptr;
    GpuMesh& g = meshes_[m->id()];
    if (g.revision != m->revision()) {
        Upload(g, *m);
        g.revision = m->revision();
        g.source = m;
        g.shape = ShapeOf(m);
    }
    g.lastUsed = frame_;
    return &g;
}

GLuint GpuCache::WhiteTexture() {
    if (!white_) {
        const uint8_t px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        // The default minifying filter wants mipmaps, and a texture without them would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

GLuint GpuCache::Texture(const std::shared_ptr<eng::Texture>& t) {
    if (!t) return WhiteTexture();
    GpuTexture& g = textures_[t->id()];
    if (!g.id) glGenTextures(1, &g.id);
    if (g.revision != t->revision()) {
        glBindTexture(GL_TEXTURE_2D, g.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->pixels().data());
        // Read only on upload, so a changed filter shows with the next revision.
        GLint f = t->filterLinear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        g.revision = t->revision();
        g.source = t;
    }
    g.lastUsed = frame_;
    return g.id;
}

uint64_t GpuCache::ShapeOf(const std::shared_ptr<eng::Mesh>& m) {
    // The hash only narrows the search; SameContent decides, since different meshes can share a
    // hash and an example may have been edited after it was filed.
    uint64_t h = m->ContentHash();
    auto [first, last] = shapes_.equal_range(h);
    for (auto it = first; it != last; ++it)
        if (auto example = it->second.example.lock(); example && example != m && example->SameContent(*m))
            return it->second.id;
    // New content (or this mesh changed since it was an example): a shape of its own. Ids are
    // never reused, so a mesh edited in place never draws with its old look-alikes.
    uint64_t id = nextShape_++;
    shapes_.emplace(h, Shape{m, id});
    return id;
}

void GpuCache::Sweep() {
    for (auto it = shapes_.begin(); it != shapes_.end();)
        it = it->second.example.expired() ? shapes_.erase(it) : std::next(it);
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // A live source that goes unused is dropped too: last used at frame 100, it stays through
        // 700 and goes at 701. The next request uploads it again.
        if (it->second.source.expired() || frame_ - it->second.lastUsed > 600) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > 600) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng::view
