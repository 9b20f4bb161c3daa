#pragma once
// World-wide physics settings and queries.
//
// The physics step runs inside the frame's fixed steps (World.h): FixedUpdate of components, then
// one Bullet step of Time::fixedDeltaTime, then the write-back of dynamic bodies, then the trigger
// reports. With the same scene, the same seed and the same frame times the results repeat exactly.
// World::Reset tears the physics world down.
//
// Queries see colliders where the last physics step or their switching on left them; call
// SyncTransforms first to include moves made since. Results are raw pointers for immediate use:
// keep Ref<Collider> across frames.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider;

inline constexpr uint32_t kAllLayers = 0xffffffffu;  // layer masks test bit (1 << Object::layer)
inline constexpr int kLayerCount = 32;               // Object::layer is taken modulo 32

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    vec3 point{0.0f};
    vec3 normal{0.0f};
    float distance = 0.0f;
};

class Physics {
  public:
    static vec3 gravity();
    static void SetGravity(vec3 g);  // default (0, -9.81, 0)

    // The layer matrix: which layers' colliders meet. Two colliders whose objects' layers are
    // ignored by each other never touch: no trigger reports, no pushing, and no cost per step (the
    // broad phase drops the pair before anything is made for it). Every layer meets every layer
    // until content says otherwise; the setting is symmetric and World::Reset restores it.
    // Changing it while colliders are in the world takes effect at once: pairs that may no longer
    // meet get their Exit in the next step, pairs that may now meet their Enter.
    // An object may change its layer at any time; its colliders follow at the next physics step
    // (or SyncTransforms). Queries are not filtered by the matrix; they take a layer mask.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Every layer meets every layer again.
    static void ResetLayerCollisions();

    // Every collider in the world that overlaps the sphere (touching counts), ordered by creation
    // (Collider::serial), each once. Exact for spheres, boxes and capsules; convex and triangle
    // meshes are tested against their Bullet shape (with its margin).
    static std::vector<Collider*> OverlapSphere(vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    // The same into `out` (cleared first): a caller that queries every frame keeps `out` and
    // allocates nothing once it has grown to the size.
    static void OverlapSphere(vec3 center, float radius, std::vector<Collider*>& out,
                              uint32_t layerMask = kAllLayers,
                              QueryTriggers triggers = QueryTriggers::Collide);

    // The nearest collider hit along the ray within maxDistance. Triggers are skipped unless asked for,
    // so ground picking is not stopped by flower volumes. `direction` need not be normalised.
    static bool Raycast(vec3 origin, vec3 direction, float maxDistance, RaycastHit& hit,
                        uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);

    // Pushes the present transforms of static, trigger and kinematic colliders into the physics world
    // now (the step does this by itself).
    static void SyncTransforms();

    // One physics step of dt seconds outside the frame (tools and tests); the frame calls it itself.
    static void Simulate(float dt);

    // Where the steps' time went since the physics world was made (benchmarks): Bullet's own
    // stepSimulation, this layer's work around it (pose sync, write-back, trigger pairs) and the
    // trigger hooks of the game's components. Wall-clock seconds, summed over every step.
    struct StepTimes {
        double bullet = 0;
        double layer = 0;
        double hooks = 0;
        uint64_t steps = 0;
    };
    static StepTimes stepTimes();
};

}  // namespace eng
