#pragma once
// The outline and heights of an island: a radius around a centre, stretched per axis and shaped
// by a few lobes (cosine terms of the angle). Land rises from the shore to a flat meadow at
// kLandHeight with gentle hills; the ground around the base is kept flat. The content check reads
// it too (the base and the places must lie on the island), so it lives with the island data.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

struct IslandShape {
    static constexpr float kLandHeight = 0.5f;  // the meadow's height above the sea (y = 0)
    static constexpr float kBeachWidth = 3.0f;  // metres from the shoreline to the meadow

    struct Lobe {
        float k, amplitude, phase;
    };
    float radius = 40;
    eng::vec2 center{0, 0};
    eng::vec2 stretch{1, 1};
    std::vector<Lobe> lobes;
    eng::vec2 flattenCenter{0, 0};
    float flattenRadius = 0;

    // Metres from the shoreline, positive inland.
    float ShoreDistance(float x, float z) const {
        eng::vec2 d = (eng::vec2(x, z) - center) / stretch;
        float angle = std::atan2(d.y, d.x);
        float r = 1;
        for (const Lobe& l : lobes) r += l.amplitude * std::cos(l.k * angle + l.phase);
        return radius * r - glm::length(d);
    }
    // Horizontal unit direction out to sea from (x, z): down the slope of the shore distance.
    eng::vec2 Seaward(float x, float z) const {
        const float e = 0.05f;
        eng::vec2 g(ShoreDistance(x + e, z) - ShoreDistance(x - e, z),
                    ShoreDistance(x, z + e) - ShoreDistance(x, z - e));
        float n = glm::length(g);
        return n > 0 ? -g / n : eng::vec2(0, -1);
    }
    float Height(float x, float z) const {
        float s = ShoreDistance(x, z);
        if (s < 0) return std::max(-0.6f + 0.35f * s, -4.0f);
        if (s < kBeachWidth) return -0.6f + (kLandHeight + 0.6f) * (s / kBeachWidth);
        float flat =
            std::clamp((glm::distance(eng::vec2(x, z), flattenCenter) - flattenRadius) / 6.0f, 0.0f, 1.0f);
        float inland = std::clamp((s - kBeachWidth) / 6.0f, 0.0f, 1.0f);
        float hills = 0.35f * std::sin(x * 0.13f + 1.3f) * std::cos(z * 0.11f - 0.4f) + 0.35f;
        return kLandHeight + hills * flat * inland;
    }
    // Half the side of a square around the centre that holds the whole island.
    float Extent() const {
        float most = 1;
        for (const Lobe& l : lobes) most += std::fabs(l.amplitude);
        return radius * most * std::max(stretch.x, stretch.y) + 4;
    }
};
