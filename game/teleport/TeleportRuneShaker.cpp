/*
 * Two events drive one flag: a grant sets isShaking_ and starts the cycle routine, a button press
 * clears it, and the routine sees that when its wait ends.
 */
#include "teleport/TeleportRuneShaker.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "teleport/PickArtifactButton.h"
#include "teleport/TeleportButton.h"

void TeleportRuneShaker::Awake() {
    PickArtifactButton::clicked.Add(*this, [this] { StartShaking(); });
    TeleportButton::buttonClicked.Add(*this, [this] { isShaking_ = false; });
}

void TeleportRuneShaker::StartShaking() {
    isShaking_ = true;
    // A grant while a chain still waits only raises the flag again, and that chain carries on.
    if (!cycling_) StartRoutine(Cycles());
}

void TeleportRuneShaker::ShakeOnce() {
    eng::Object* o = shakeObject.get();
    if (!o) return;
    eng::Tween::Complete(*o);
    eng::ShakeParams p;
    p.vibrato = 10;
    p.randomness = 90;
    p.fadeOut = true;
    eng::Tween::ShakeRotation(o->transform, kShakeSeconds, eng::vec3(0, 0, kShakeDegrees), p);
}

eng::Routine TeleportRuneShaker::Cycles() {
    cycling_ = true;
    while (isShaking_) {
        ShakeOnce();
        // ShakeOnce does not wait for its tween, so these 1.5 s include the 0.5 s shake and leave
        // 1 s of rest.
        co_await eng::WaitSeconds(kCycleSeconds);
    }
    cycling_ = false;
}
