#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"

namespace eng {

// Defined here rather than inline so that any use of the settings links this file, and with it
// the reset hook below.
float RenderSettings::shadowDistance;
float RenderSettings::shadowStrength;
vec3 RenderSettings::sunDirection;
vec3 RenderSettings::sunColor;
float RenderSettings::sunIntensity;
vec3 RenderSettings::ambientColor;
bool RenderSettings::fog;
vec3 RenderSettings::fogColor;
float RenderSettings::fogStart;
float RenderSettings::fogEnd;

void RenderSettings::Reset() {
    shadowDistance = 100.0f;
    shadowStrength = 0.55f;
    sunDirection = vec3(-0.45f, -0.8f, 0.35f);
    sunColor = vec3(1.0f, 0.95f, 0.85f);
    sunIntensity = 0.9f;
    ambientColor = vec3(0.5f, 0.53f, 0.62f);
    fog = true;
    fogColor = vec3(0.62f, 0.82f, 0.96f);
    fogStart = 60.0f;
    fogEnd = 220.0f;
}

namespace {
[[maybe_unused]] const bool registered =
    (RenderSettings::Reset(), World::AddResetHook(&RenderSettings::Reset), true);
}  // namespace

}  // namespace eng
