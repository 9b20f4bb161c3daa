/*
 * Subscribes to the click of the button beside it and answers with an event and a scale bump.
 */
#include "ui/motion/ButtonClick.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

void ButtonClick::Start() {
    button = GetComponent<eng::Button>();
    if (eng::Button* b = button.get()) b->onClick.Add(*this, [this] { Click(); });
}

void ButtonClick::Click() {
    clicked.Invoke();
    // Must precede the relative bump, which would otherwise return to a half-grown scale.
    eng::Tween::Complete(object());
    eng::Tween::Scale(transform(), eng::vec3(kBump), kLegSeconds)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .SetLoops(2, eng::LoopType::Yoyo);
}
