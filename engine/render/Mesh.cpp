/*
 * Gives meshes their identity and works on their vertex lists. Default-made and copied meshes draw
 * a new id from one atomic counter, while assignment keeps the id and moves the revision.
 * ContentHash and SameContent read the same six lists and skip the name, so a caller can search by
 * hash and then confirm byte for byte.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace eng {
namespace {
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh() : id_(nextMeshId++) {}

Mesh::Mesh(const Mesh& o)
    : name(o.name),
      positions(o.positions),
      normals(o.normals),
      colors(o.colors),
      uvs(o.uvs),
      indices(o.indices),
      subMeshes(o.subMeshes),
      id_(nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& o) {
    // Assigning a mesh to itself changes nothing, so the revision stays and no new upload is asked
    // for.
    if (this == &o) return *this;
    name = o.name;
    positions = o.positions;
    normals = o.normals;
    colors = o.colors;
    uvs = o.uvs;
    indices = o.indices;
    subMeshes = o.subMeshes;
    MarkChanged();
    return *this;
}

SubMesh Mesh::subMesh(int i) const {
    // An out-of-range i is clamped: with two sub-meshes, 5 gives the last and -1 the first.
    if (subMeshes.empty()) return {0, uint32_t(indices.size())};
    return subMeshes[size_t(std::clamp(i, 0, int(subMeshes.size()) - 1))];
}

namespace {
// Eight bytes at a time (a multiply and a shift each, after FNV's constants): equal lists hash
// equal, and an island's ground and sea (tens of thousands of vertices) hash in well under a
// millisecond.
void HashBytes(uint64_t& h, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 1099511628211ull;
        // A multiply carries changes only towards the high bits; the shift brings them back down
        // to the low ones.
        h ^= h >> 29;
    }
    for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    h = (h ^ bytes) * 1099511628211ull;
}
template <class T>
void HashList(uint64_t& h, const std::vector<T>& v) {
    HashBytes(h, v.data(), v.size() * sizeof(T));
}
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Bits are compared, not values, so 0.0 and -0.0 count as different.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

uint64_t Mesh::ContentHash() const {
    uint64_t h = 14695981039346656037ull;
    HashList(h, positions);
    HashList(h, normals);
    HashList(h, colors);
    HashList(h, uvs);
    HashList(h, indices);
    HashList(h, subMeshes);
    return h;
}

bool Mesh::SameContent(const Mesh& o) const {
    return SameBytes(positions, o.positions) && SameBytes(normals, o.normals) && SameBytes(colors, o.colors) &&
           SameBytes(uvs, o.uvs) && SameBytes(indices, o.indices) && SameBytes(subMeshes, o.subMeshes);
}

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box of a mesh that lies away from
    // it.
    Bounds b{positions[0], positions[0]};
    for (const vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void Mesh::RecalculateFlatNormals() {
    // Vertices that no triangle uses keep this upward normal.
    normals.assign(positions.size(), vec3(0, 1, 0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left-handed world, clockwise front faces seen from outside: (b-a) x (c-a) points out.
        vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        float len = glm::length(n);
        // A triangle without area has no direction, and dividing by its length would give NaN.
        n = len > 1e-12f ? n / len : vec3(0, 1, 0);
        normals[a] = normals[b] = normals[c] = n;
    }
    MarkChanged();
}

void Mesh::SetColor(vec4 c) {
    colors.assign(positions.size(), c);
    MarkChanged();
}

void Mesh::CompleteAttributes() {
    // Normals of the wrong count are all recomputed, whereas colours and uvs keep their entries
    // and are only padded or cut.
    if (normals.size() != positions.size()) RecalculateFlatNormals();
    if (colors.size() != positions.size()) colors.resize(positions.size(), vec4(1.0f));
    if (uvs.size() != positions.size()) uvs.resize(positions.size(), vec2(0.0f));
}

}  // namespace eng
