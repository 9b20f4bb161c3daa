#include "engine/render/MeshPool.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace eng {
namespace {

// FNV-1a over the raw bytes of each list: equal meshes hash equal, and a hash is cheap next to
// building the mesh.
void HashBytes(uint64_t& h, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    h = (h ^ bytes) * 1099511628211ull;
}
template <class T>
void HashList(uint64_t& h, const std::vector<T>& v) {
    HashBytes(h, v.data(), v.size() * sizeof(T));
}

uint64_t HashOf(const Mesh& m) {
    uint64_t h = 14695981039346656037ull;
    HashBytes(h, m.name.data(), m.name.size());
    HashList(h, m.positions);
    HashList(h, m.normals);
    HashList(h, m.colors);
    HashList(h, m.uvs);
    HashList(h, m.indices);
    HashList(h, m.subMeshes);
    return h;
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool Equal(const Mesh& a, const Mesh& b) {
    return a.name == b.name && SameBytes(a.positions, b.positions) && SameBytes(a.normals, b.normals) &&
           SameBytes(a.colors, b.colors) && SameBytes(a.uvs, b.uvs) && SameBytes(a.indices, b.indices) &&
           SameBytes(a.subMeshes, b.subMeshes);
}

struct Pool {
    std::unordered_multimap<uint64_t, std::weak_ptr<Mesh>> byHash;
    size_t pruneAt = 256;

    // Drops entries whose meshes are gone, once the map has doubled since the last time.
    void PruneIfDue() {
        if (byHash.size() < pruneAt) return;
        for (auto it = byHash.begin(); it != byHash.end();)
            it = it->second.expired() ? byHash.erase(it) : std::next(it);
        pruneAt = std::max<size_t>(256, byHash.size() * 2);
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

namespace {
MeshPtr FindHashed(Pool& pool, uint64_t h, const Mesh& mesh) {
    auto [first, last] = pool.byHash.equal_range(h);
    for (auto it = first; it != last; ++it)
        if (MeshPtr live = it->second.lock(); live && (live.get() == &mesh || Equal(*live, mesh))) return live;
    return nullptr;
}
}  // namespace

MeshPtr MeshPool::Find(const Mesh& mesh) {
    return FindHashed(ThePool(), HashOf(mesh), mesh);
}

MeshPtr MeshPool::Share(MeshPtr mesh) {
    if (!mesh) return mesh;
    Pool& pool = ThePool();
    uint64_t h = HashOf(*mesh);
    if (MeshPtr live = FindHashed(pool, h, *mesh)) return live;
    pool.PruneIfDue();
    pool.byHash.emplace(h, mesh);
    return mesh;
}

size_t MeshPool::liveCount() {
    size_t n = 0;
    for (auto& [h, w] : ThePool().byHash) n += w.expired() ? 0 : 1;
    return n;
}

}  // namespace eng
