#include "boosters/BoostEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

void BoostEffect::StartBoosting() {
    if (isBoosting) return;
    isBoosting = true;
    StartRoutine(Pulse());
}

eng::Routine BoostEffect::Pulse() {
    co_await eng::WaitSeconds(kInterval);
    while (isBoosting) {
        // Placed by its local pose, at the icon's own origin: the icon may be folded to zero scale
        // while a HUD part makes way for the keeper, and a world pose cannot be placed under that.
        eng::Object* ring = boostTemplate.empty() ? nullptr : eng::InstantiateLocal(boostTemplate, transform());
        if (ring) {
            eng::Tween::Scale(ring->transform, kRingScale, kRingSeconds);
            if (auto* image = ring->GetComponent<eng::Image>())
                eng::Tween::Color(*image, eng::vec4(1, 1, 1, 0), kRingSeconds);
            eng::Ref<eng::Object> handle = ring;
            eng::Tween::DelayedCall(kRingSeconds, [handle] {
                if (eng::Object* o = handle.get()) eng::Destroy(*o);
            }).SetLink(*ring);
        }
        co_await eng::WaitSeconds(kInterval);
    }
}
