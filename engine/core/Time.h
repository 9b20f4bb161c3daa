#pragma once
// Frame time as the World sets it at the start of each frame. Scaled values follow timeScale;
// unscaled values do not (pauses, real-time delays). During fixed steps deltaTime reads the fixed
// interval, as gameplay code in FixedUpdate expects.
#include <cstdint>

namespace eng {

struct Time {
    static inline float deltaTime = 0;           // scaled, seconds
    static inline float unscaledDeltaTime = 0;   // real, seconds
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;  // physics interval
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this (scaled)
    static inline double time = 0;               // scaled seconds since start
    static inline double unscaledTime = 0;       // real seconds since start
    static inline int64_t frameCount = 0;
    static inline bool inFixedStep = false;
    static inline float frameDeltaTime = 0;  // this frame's scaled delta, also inside fixed steps

    static void Reset() {
        deltaTime = unscaledDeltaTime = frameDeltaTime = 0;
        timeScale = 1;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        time = unscaledTime = 0;
        frameCount = 0;
        inFixedStep = false;
    }
};

}  // namespace eng
