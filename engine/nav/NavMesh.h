#pragma once
// The navigation system: the navigation data in service, queries on it, and the agents' crowd.
//
// What a gameplay programmer can rely on:
// - Data goes into service with AddNavMeshData and out with RemoveNavMeshData by the returned handle.
//   Adding the same data again (the same NavMeshDataPtr) gives another handle but does not put it in
//   twice; it leaves service when its last handle is removed. Data of different islands can be in
//   service together; touching tiles join.
// - Queries and agents see data from the moment it is added. Agents standing on data that is removed
//   are off the mesh until data comes back under them (they are put on it again by themselves).
// - Agents move in the frame after Update and the timed routines and before LateUpdate (stage
//   Tween, see World.h), with the frame's scaled delta time. Same scene, seed and frame times give
//   the same moves. World::Reset takes everything out of service.
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuilder.h"

namespace eng {

// A handle to navigation data in service; the default one is empty.
struct NavMeshDataHandle {
    int id = 0;
    bool valid() const { return id != 0; }
};

struct NavMeshHit {
    vec3 position{0.0f};
    float distance = 0.0f;
};

class NavMesh {
  public:
    static constexpr float kTileSize = 32.0f;  // metres; the tile grid starts at the world origin
    static constexpr int kMaxTiles = 1024;     // tiles in service at once
    static constexpr int kMaxPolysPerTile = 4096;

    // Empty handle (and a logged line) when the data is null or the tiles do not fit.
    static NavMeshDataHandle AddNavMeshData(const NavMeshDataPtr& data);
    // Unknown or already removed handles are ignored.
    static void RemoveNavMeshData(NavMeshDataHandle handle);
    static bool IsInService(NavMeshDataHandle handle);

    // The nearest point on the mesh within maxDistance of `point`.
    static bool SamplePosition(vec3 point, float maxDistance, NavMeshHit& hit);
    // Corner points of the shortest walk from `from` to `to` (both snapped to the mesh within 2 m),
    // ending at the reachable point nearest to `to`. False when either end is off the mesh.
    static bool CalculatePath(vec3 from, vec3 to, std::vector<vec3>& corners);
};

}  // namespace eng
