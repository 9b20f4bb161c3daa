#pragma once
// The game's procedural content: materials, model and object templates (flowers and their models,
// the keeper, the honey ball, floating texts) and the islands read from content/islands/*.json.
// Everything is registered by name with eng::Templates and MaterialLibrary.
#include <string>
#include <vector>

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
inline constexpr const char* kFlowerDamageTemplate = "FlowerDamageParticles";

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
// Reads every island file of the folder and registers one template per island. A broken file is
// logged with its name and the reason and left out; the rest still load.
IslandList RegisterIslands(const std::string& folder);
// The folder of the island files (content/islands under the content folder).
std::string IslandFolder();

// Registers everything above once per world (templates are cleared by a world reset).
IslandList RegisterAll();

// Places the scene side of the island game under the game scene: the keeper, the camera, the
// interface canvas with the floating joystick and the fade, and hands the island lists, the sea
// colour defaults and the recolouring pool to the level manager. Called by the scene builder.
void PlaceIslandWorld();

}  // namespace content
