#pragma once
// The game's content: the materials of content/materials.json, object templates (flowers and their
// models, the keeper, the honey ball, floating texts; the keeper's figure, the wild hives, the
// booster orbs and the rune stone are model files of content/models) and the islands of
// content/islands/*.json. Everything is registered by name with eng::Templates and MaterialLibrary.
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
inline constexpr const char* kFlowerTemplate = kOrdinaryFlowerTemplate;  // the three an island file names
using ::kBonusFlowerTemplate;
using ::kSubstituteFlowerTemplate;
inline constexpr const char* kKeeperTemplate = "Keeper";
inline constexpr const char* kHoneyBallTemplate = "HoneyBall";
inline constexpr const char* kFloatingInfoTemplate = "FloatingInfo";

// The game's own materials, as materials.json gives them (the loaded content's when it is loaded).
void RegisterMaterials();
// Flower model templates named as the catalogue's rows name them, and the three flower templates
// an island places ("Flower", "BonusFlower", "SubstituteFlower").
void RegisterFlowerTemplates();
void RegisterKeeperTemplate();
void RegisterHoneyBallTemplate();
void RegisterUiTemplates();

// The nodes of an island under which its flowers placed one by one stand, and that carries the
// island's flower brush (FlowersGenerator); the island editor finds both by these names.
inline constexpr const char* kPlacedFlowersNode = "PlacedFlowers";
inline constexpr const char* kFlowerBrushNode = "FlowerBrush";

struct IslandList {
    std::vector<std::string> regular;  // in play order
    std::vector<std::string> bonus;
};
// The island's ground as built: its outline with the flat ground around the base.
IslandShape GroundShape(const IslandData& island);
// Registers one template per island, as LoadContent read and checked them; registering an island
// again replaces its template (the island editor does after every change).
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
