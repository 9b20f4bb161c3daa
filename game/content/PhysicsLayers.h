#pragma once
// The physics layers of the game's volumes and which of them meet (eng::Physics's layer matrix).
// Each kind of volume meets only what some game rule listens for, so that a swarm of bees or a
// field of flowers costs the physics nothing it does not need:
//
//   keeper's body      flowers and grass (they bend away), the base, station and pickup zones
//   keeper's weapon    flowers (the hit)
//   keeper's collector honey balls (collecting)
//   keeper's tamer     wild bees (one that flies in is tamed)
//   honey balls        the ground and the sea floor (they land), each other (they pile), the
//                      keeper's collector and the sellers
//   sellers            honey balls (selling): the market's seller and the boats' holds
//
// Owned bees meet nothing: not each other, the ground or flowers (they fly freely and find their
// flowers through the keeper's list), so the physics keeps their volumes out of its pair finding
// and a swarm of a thousand costs it nothing. A tamed wild bee keeps its layer (its taming is
// over; the tamer only listens for wild ones). The default layer (ground, sea floor, anything not
// given a layer) meets itself and the honey balls; a new kind of volume left on it meets those, and
// a new kind that must meet one of the layers here gets a layer and a line above.
namespace content {

enum PhysicsLayer : int {
    kDefaultLayer = 0,
    kKeeperLayer = 1,     // the keeper's body volume
    kWeaponLayer = 2,     // the keeper's sickle
    kCollectorLayer = 3,  // the keeper's honey collector
    kTamerLayer = 4,      // the keeper's bee tamer
    kWildBeeLayer = 5,    // a placed wild bee
    kFlowerLayer = 6,     // a flower's volume
    kGrassLayer = 7,      // a grass tuft's volume
    kZoneLayer = 8,       // base, station, pickup and wild hive zones
    kHoneyBallLayer = 9,  // honey balls and broken-off flower pieces
    kSellerLayer = 10,    // the sell market's seller and the boats' holds
    kOwnedBeeLayer = 11,  // a bee of the keeper's
};

// Sets the matrix above (the engine's default lets every layer meet every other).
void RegisterPhysicsLayers();

}  // namespace content
