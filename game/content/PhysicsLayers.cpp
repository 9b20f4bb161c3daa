/*
 * Fills the physics layer matrix in two steps: it first cuts the game's layers off from every
 * layer, then switches the few listed pairs back on.
 */
#include "content/PhysicsLayers.h"

#include <utility>

#include "engine/physics/Physics.h"

namespace content {

void RegisterPhysicsLayers() {
    // kDefaultLayer is left out, so its meeting with itself keeps the engine's setting. A new
    // layer must be added here to be cut off as well.
    const PhysicsLayer game[] = {kKeeperLayer,    kWeaponLayer, kCollectorLayer, kTamerLayer,
                                 kWildBeeLayer,   kFlowerLayer, kGrassLayer,     kZoneLayer,
                                 kHoneyBallLayer, kSellerLayer, kOwnedBeeLayer};
    const std::pair<PhysicsLayer, PhysicsLayer> meet[] = {
        {kKeeperLayer, kFlowerLayer},     {kKeeperLayer, kGrassLayer},        {kKeeperLayer, kZoneLayer},
        {kWeaponLayer, kFlowerLayer},     {kCollectorLayer, kHoneyBallLayer}, {kTamerLayer, kWildBeeLayer},
        {kHoneyBallLayer, kDefaultLayer}, {kHoneyBallLayer, kHoneyBallLayer}, {kSellerLayer, kHoneyBallLayer},
    };
    // The game's layers meet no layer (the default one included) but in the pairs listed.
    for (PhysicsLayer a : game)
        for (int b = 0; b < eng::kLayerCount; ++b) eng::Physics::IgnoreLayerCollision(a, b);
    // Must follow the loops above, which would otherwise ignore these pairs again.
    for (auto [a, b] : meet) eng::Physics::IgnoreLayerCollision(a, b, false);
}

}  // namespace content
