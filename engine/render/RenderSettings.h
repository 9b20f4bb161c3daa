#pragma once
// Scene-wide drawing settings. The game writes them (the developer panel switches shadows by
// setting shadowDistance to 0 or 100); the view reads them every frame. World::Reset restores the
// defaults (RenderSettings.cpp).
#include "engine/core/Math.h"

namespace eng {

struct RenderSettings {
    // Shadows are drawn up to this distance from the camera; 0 switches shadows off.
    static float shadowDistance;
    static float shadowStrength;  // 0: no darkening, 1: black shadows
    // Direction the sunlight travels (pointing from the sun into the scene).
    static vec3 sunDirection;
    static vec3 sunColor;
    static float sunIntensity;
    static vec3 ambientColor;
    static bool fog;
    static vec3 fogColor;
    static float fogStart;  // metres from the camera
    static float fogEnd;

    static void Reset();
};

}  // namespace eng
