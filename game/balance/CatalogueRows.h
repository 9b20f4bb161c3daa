#pragma once
// Row records of the game data catalogue (designer data). Templates, materials and images are
// named by the names they are registered under; colours are RGBA in [0, 1].
#include <cstdint>
#include <string>

#include "data/GameTypes.h"
#include "engine/core/Math.h"

// One honey colour grade and its price.
struct CurrencyData {
    int32_t currencyLevel = 0;  // colour grade
    double price = 0;           // gold paid per unit of honey of that grade
    eng::vec4 color{1.0f};      // not read by the game
    float extra = 0;            // not read by the game
};

// The bee kind of one rarity.
struct BeeTypeData {
    BeeRarity beeType = BeeRarity::Common;
    std::string beeTemplate;     // template instantiated when a bee of that rarity spawns
    double baseGatherPower = 1;  // base of the gather power of bees of that rarity
};

// The look of one bee level of one rarity.
struct BeeLevelData {
    BeeRarity beeType = BeeRarity::Common;
    int32_t level = 0;
    eng::vec4 color{1.0f};  // not read by the game
    std::string material;   // body material of a bee of that rarity and level
};

// The model of one flower level (also the colour of the honey grade of the same index).
struct FlowerModelData {
    std::string model;          // flower model template
    eng::vec4 color{1.0f};      // damage particles and honey grade colour
    std::string petalMaterial;  // handed to the model's recolouring
};

// Strength and reward of one flower level.
struct FlowerData {
    double hp = 100;         // health, which is also the honey the flower holds
    double rewardValue = 1;  // honey value of the whole flower
};
