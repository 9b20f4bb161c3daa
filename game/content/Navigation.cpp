/*
 * Gives an island its walkable surface and the keeper the agent that walks on it. AttachNavigation
 * filters the ground's triangles, builds them into navigation data on the first call for a name
 * and hangs that data on a child of the island. Later calls with the same name skip the build.
 */
#include "content/Navigation.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "player/PlayerController.h"
#include "world/NavMeshUpdateOnEnable.h"

namespace content {

namespace {
// Built data per island: the second copy of an island (a repeat) reuses it.
std::map<std::string, eng::NavMeshDataPtr>& Cache() {
    static std::map<std::string, eng::NavMeshDataPtr> cache;
    return cache;
}
}  // namespace

void AttachNavigation(eng::Object& island, const std::string& name, const std::vector<eng::vec3>& positions,
                      const std::vector<uint32_t>& indices) {
    // Indexing adds a null entry for a new name, and `data` refers to that entry, so the
    // assignment below fills the cache. The name alone decides: different geometry under a known
    // name is ignored.
    eng::NavMeshDataPtr& data = Cache()[name];
    if (!data) {
        eng::NavMeshSources sources;
        // The bound drops an incomplete last triple and copes with an empty list.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const eng::vec3 &a = positions[indices[i]], &b = positions[indices[i + 1]],
                            &c = positions[indices[i + 2]];
            if (a.y < 0.1f || b.y < 0.1f || c.y < 0.1f) continue;
            // Corners are not shared between triangles: the second one kept gets indices 3, 4 and
            // 5.
            int base = int(sources.vertices.size());
            // The ground's faces are built facing up; keep that winding for the builder.
            sources.vertices.insert(sources.vertices.end(), {a, b, c});
            sources.triangles.insert(sources.triangles.end(), {base, base + 1, base + 2});
        }
        eng::NavMeshBuildSettings settings;
        // The same radius as the agent's in AddKeeperMover; change both together.
        settings.agentRadius = 0.4f;
        settings.cellSize = 0.4f;
        data = eng::NavMeshBuilder::Build(sources, settings);
    }
    eng::Object& nav = eng::CreateObject("Navigation", &island.transform);
    nav.AddComponent<eng::NavMeshSurface>().SetNavMeshData(data);
    island.AddComponent<NavMeshUpdateOnEnable>();
}

void AddKeeperMover(eng::Object& keeper, PlayerController& controller) {
    auto& agent = keeper.AddComponent<eng::NavMeshAgent>();
    agent.radius = 0.4f;
    agent.height = 1.8f;
    agent.angularSpeed = 720;
    controller.navMeshAgent = &agent;
}

}  // namespace content
