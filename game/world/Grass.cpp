/*
 * Turns a tuft about its z axis when a keeper enters its trigger, then removes the component.
 */
#include "world/Grass.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "world/IKeeper.h"

float Grass::BendAngle(float dx) {
    // The nearer the keeper, the steeper the bend: dx = 3 gives 50 degrees, dx = 1 gives 150, cut
    // to 80, and a negative dx bends the other way.
    return std::clamp(150.0f / dx, -80.0f, 80.0f);
}

void Grass::OnTriggerEnter(eng::Collider& other) {
    if (!other.GetComponent<IKeeper>()) return;
    float angle = BendAngle(transform().position().x - other.transform().position().x);
    eng::Tween::Complete(object());
    eng::Tween::Complete(object());
    eng::Tween::Rotate(transform(), {0, 0, -angle}, 0.3f).SetRelative().SetEase(eng::Ease::Linear);
    eng::Destroy(*this);
}
