#include "ui/motion/ButtonClick.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

// The vibration class comes with the platform services; until it is in the tree the bump plays
// without the tap.
#if __has_include("platform/AndroidVibration.h")
#include "platform/AndroidVibration.h"
#define MEADOWHIVE_HAS_VIBRATION 1
#endif

void ButtonClick::Start() {
    button = GetComponent<eng::Button>();
    if (eng::Button* b = button.get()) b->onClick.Add(*this, [this] { Click(); });
}

void ButtonClick::Click() {
#ifdef MEADOWHIVE_HAS_VIBRATION
    AndroidVibration::VibrateHapticMedium();
#endif
    eng::Tween::Complete(object());
    eng::Tween::Scale(transform(), eng::vec3(kBump), kLegSeconds)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .SetLoops(2, eng::LoopType::Yoyo);
}
