#include "engine/render/MeshPool.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
namespace {

// The name counts too: a pooled mesh keeps the name it was made with.
uint64_t HashOf(const Mesh& m) {
    return m.ContentHash() ^ (std::hash<std::string>()(m.name) * 1099511628211ull);
}

bool Equal(const Mesh& a, const Mesh& b) {
    return a.name == b.name && a.SameContent(b);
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
