/*
 * A xoshiro256** generator with one state for the whole process, seeded through SplitMix64. The
 * helpers all draw from NextU64, so a result depends on the seed and on how many draws came before
 * it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace eng {
namespace {
uint64_t s[4];
bool seeded = false;
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::SetSeed(uint64_t seed) {
    // SplitMix advances seed by reference, so the four words differ and cannot all be zero, a
    // state the generator would never leave.
    for (auto& v : s) v = SplitMix(seed);
    seeded = true;
}

uint64_t Random::NextU64() {
    // Without a SetSeed call, each run yields the same sequence.
    if (!seeded) SetSeed(0x5EEDull);
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes both 0 and 1 possible.
float Random::value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // max is excluded: Range(2, 5) has a span of 3 and gives 2, 3 or 4. Widening to 64 bits keeps
    // max - min from overflowing.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

vec3 Random::insideUnitSphere() {
    for (;;) {
        vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

vec2 Random::insideUnitCircle() {
    for (;;) {
        vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

vec3 Random::onUnitSphere() {
    for (;;) {
        vec3 p = insideUnitSphere();
        float l = glm::length(p);
        // Points too near the centre are redrawn, as their length is a poor divisor.
        if (l > 1e-4f) return p / l;
    }
}

quat Random::rotation() { return Euler(Range(0.f, 360.f), Range(0.f, 360.f), Range(0.f, 360.f)); }

}  // namespace eng
