#pragma once
// The game's procedural content: materials, model and object templates (flowers and their models,
// the keeper, the honey ball, floating texts) and the islands of content/islands/*.json.
// Everything is registered by name with eng::Templates and MaterialLibrary.
#include <string>
#include <vector>

#include "balance/ContentNames.h"
#include "balance/IslandData.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace content {

// Template names other code relies on.
inline constexpr const char* kFlowerTemplate = "Flower";
inline constexpr const char* kKeeperTemplate = "Keeper";
inline constexpr const char* kHoneyBallTemplate = "HoneyBall";
inline constexpr const char* kFloatingInfoTemplate = "FloatingInfo";

void RegisterMaterials();
// Flower model templates named as the catalogue's rows name them, and the "Flower" template.
void RegisterFlowerTemplates();
void RegisterKeeperTemplate();
void RegisterHoneyBallTemplate();
void RegisterUiTemplates();

struct IslandList {
    std::vector<std::string> regular;  // in play order
    std::vector<std::string> bonus;
};
// Registers one template per island, as LoadContent read and checked them.
IslandList RegisterIslands(const std::vector<IslandData>& islands);

// Registers everything above once per world (templates are cleared by a world reset); the islands
// are those of LoadedContent() (loaded from ContentDir() by ApplyContent when nothing is).
IslandList RegisterAll();

// Registers what the content files name (the game's materials, the flower models, the bee
// templates, the wild hive models) and gives the name tables LoadContent resolves against. Start-up
// calls it before it checks the content; registering again later (the game scene) is harmless.
ContentNames RegisterNamedContent();

// Places the scene side of the island game under the game scene: the keeper, the camera, the
// interface canvas with the floating joystick and the fade, and hands the island lists, the sea
// colour defaults and the recolouring pool to the level manager. Called by the scene builder.
void PlaceIslandWorld();

}  // namespace content
