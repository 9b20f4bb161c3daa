#pragma once
// The engine's one random source (xoshiro256**), seedable so that a headless run repeats exactly.
// Own distributions (not <random>'s) so that a seed gives the same numbers on every platform.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class Random {
public:
    static void SetSeed(uint64_t seed);
    static uint64_t NextU64();
    static float value();                  // [0, 1]
    static float Range(float min, float max);  // [min, max]
    static int Range(int min, int max);        // [min, max), min when max <= min
    static vec3 insideUnitSphere();
    static vec2 insideUnitCircle();
    static vec3 onUnitSphere();
    static quat rotation();
};

}  // namespace eng
