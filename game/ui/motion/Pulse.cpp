/*
 * Runs the scale loop as a routine; subclasses supply target and ease.
 */
#include "ui/motion/Pulse.h"

#include "engine/core/Object.h"

void PulseCycle::OnEnable() {
    StartRoutine(Cycle());
}

void PulseCycle::OnDisable() {
    StopAllRoutines();
}

eng::Routine PulseCycle::Cycle() {
    for (;;) {
        leg_.Complete();
        leg_ = eng::Tween::Scale(transform(), TargetScale(), kLegSeconds)
                   .SetEase(LegEase())
                   .SetLoops(2, eng::LoopType::Yoyo);
        // Two legs of 1 s: the wait equals the tween's whole length.
        co_await eng::WaitSeconds(2 * kLegSeconds);
    }
}
