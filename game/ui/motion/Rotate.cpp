#include "ui/motion/Rotate.h"

#include "engine/core/Transform.h"

void Rotate::OnEnable() {
    float z = transform().eulerAngles().z;
    tween = eng::Tween::Rotate(transform(), eng::vec3(0, 0, z + 180), kSeconds)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Restart);
}

void Rotate::OnDisable() {
    // An endless tween cannot be completed: asking for it first just kills it.
    tween.Kill(true);
}
