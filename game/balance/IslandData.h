#pragma once
// One island file of content/islands, as LoadContent read and checked it (see
// content/islands/README.md for the keys and their ranges). The island builder turns each into a
// registered template whose root carries the Level; nothing here builds anything.
#include <map>
#include <string>
#include <vector>

#include "balance/IslandShape.h"
#include "engine/core/Math.h"

struct IslandPatchData {
    eng::vec2 center{0, 0};
    float radius = 5;
    int count = 10;   // flowers asked for; fewer grow where the ground is taken
    int tier = 0;     // flower level over the total difficulty
    int pinned = -1;  // flower model row shown on the first four islands; -1 none
};

// The flower templates an island file may place one by one (content/islands/README.md).
inline constexpr const char* kOrdinaryFlowerTemplate = "Flower";
inline constexpr const char* kBonusFlowerTemplate = "BonusFlower";
inline constexpr const char* kSubstituteFlowerTemplate = "SubstituteFlower";

// One flower placed by itself: by hand, or planted by the island's flower brush (`brush`), which
// keeps knowing its own flowers across saves; hand-placed ones no brush command touches.
struct IslandFlowerData {
    eng::vec2 at{0, 0};
    std::string flowerTemplate = kOrdinaryFlowerTemplate;
    int tier = 0;
    int pinned = -1;
    bool brush = false;
};

struct IslandData {
    std::string name;  // template name
    bool bonus = false;
    int difficult = 1;
    int seed = 1;
    IslandShape shape;  // outline only; the builder adds the flattening around the base
    eng::vec4 meadow{1.0f}, sand{1.0f}, trees{1.0f}, rock{1.0f};
    std::vector<eng::vec4> waterColors;  // none or shallow, deep, foam
    eng::vec2 baseCenter{0, 0}, baseSize{12, 10}, start{0, 0}, teleport{0, 1}, view{0, 2};
    std::map<std::string, eng::vec2> places;
    std::vector<IslandPatchData> patches;
    std::vector<IslandFlowerData> flowers;  // placed before the patches grow around them
    int grass = 100, treeCount = 12, rockCount = 8;
};
