/*
 * Steps the scale each frame, using x alone to choose the direction.
 */
#include "ui/motion/UIPulse.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UIPulse::Update() {
    eng::vec3& s = transform().localScale;
    if (s.x < 1) isGrowing = true;
    // Tested before stepping, so x can overshoot slightly.
    if (s.x > maxSize) isGrowing = false;
    eng::vec3 step(speed * eng::Time::deltaTime);
    s += isGrowing ? step : -step;
}
