#pragma once
// Small shared types of the progress record and the rest of the game.
#include <cstdint>
#include <vector>

#include "engine/core/Clock.h"

enum class BeeRarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
enum class BoosterType : int32_t { Speed = 1, Power = 2 };

// One amount of honey of one colour grade. Wherever honey is credited, a negative grade means gold.
struct Currency {
    int32_t currencyLevel = 0;
    double amount = 0;
    bool operator==(const Currency&) const = default;
};

struct BeesData {
    BeeRarity beeType = BeeRarity::Common;
    std::vector<int32_t> levels;  // one entry per owned bee of this rarity, in order of arrival
    bool operator==(const BeesData&) const = default;
};

struct RespawnData {
    int32_t flowerID = 0;
    eng::DateTime respawnTime;  // the flower stays dead until then
    bool operator==(const RespawnData&) const = default;
};

struct BoosterData {
    BoosterType boosterType = BoosterType::Speed;
    int32_t count = 0;            // boosters of this type in stock
    eng::DateTime estimatedTime;  // when the running booster of this type ends
    bool operator==(const BoosterData&) const = default;
};
