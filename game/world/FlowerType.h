#pragma once
#include <cstdint>

// Only Bonus is told apart (bonus flowers, the bee's choice of flower, the damage effect); the
// ordinary values behave alike.
enum class FlowerType : int32_t {
    Ordinary0 = 0,
    Ordinary1 = 1,
    Ordinary2 = 2,
    Ordinary3 = 3,
    Ordinary4 = 4,
    Bonus = 5
};
