/*
 * Swings two optional child wings around the rest angles read at start, using one shared sine
 * phase.
 */
#include "ui/motion/WingBeat.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void WingBeat::Start() {
    left_ = transform().Find("WingL");
    right_ = transform().Find("WingR");
    if (left_) restL_ = left_->localEulerAngles().z;
    if (right_) restR_ = right_->localEulerAngles().z;
    phase_ = eng::Random::Range(0.0f, 6.2831853f);  // a swarm does not beat in step
}

void WingBeat::Update() {
    // Phase is in radians: 14 beats per second over a 0.02 s frame advances 0.28 of a turn.
    phase_ += eng::Time::deltaTime * beatsPerSecond * 6.2831853f;
    float a = amplitude * std::sin(phase_);
    if (left_) left_->SetLocalEulerAngles({0, 0, restL_ + a});
    if (right_) right_->SetLocalEulerAngles({0, 0, restR_ - a});
}
