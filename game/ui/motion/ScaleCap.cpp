/*
 * Recomputes the object's scale each frame from its parent's x scale.
 */
#include "ui/motion/ScaleCap.h"

#include <algorithm>

#include "engine/core/Object.h"

void ScaleCap::LateUpdate() {
    eng::Transform* parent = transform().parent();
    float grown = parent ? parent->localScale.x : 1.0f;
    // With maxScale 1.5, a parent at 2 gives 0.75.
    transform().localScale = eng::vec3(grown > maxScale ? maxScale / grown : 1.0f);
}
