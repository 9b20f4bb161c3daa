/*
 * Emits, moves and expires particles on the CPU. Each system joins the Registry when constructed
 * and makes sure the one shared stepper is there, which then calls Simulate on the enabled systems
 * with the frame's delta time. Play and Stop only switch emission, while Simulate keeps ageing the
 * live particles either way. Time bursts and the steady rate both go through Emit, which enforces
 * the particle cap.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/LateSystem.h"
#include "engine/render/Registry.h"

namespace eng {
namespace {
// Each system adds this odd step before taking its seed, so sequences differ and no seed is zero,
// a state xorshift could never leave, short of 2^64 systems.
uint64_t nextSeed = 0x9E3779B97F4A7C15ull;

void StepAll() {
    float dt = Time::deltaTime;
    const auto& snapshot = Registry<ParticleSystem>::Snapshot();
    for (ParticleSystem* p : snapshot)
        if (!p->IsDestroyed() && p->isActiveAndEnabled()) p->Simulate(dt);
}
LateSystem& Stepper() {
    static LateSystem s(&StepAll);
    return s;
}
}  // namespace

ParticleSystem::ParticleSystem() : rng_(nextSeed += 0x9E3779B97F4A7C15ull) {
    Registry<ParticleSystem>::Add(this);
    Stepper().Ensure();
}

ParticleSystem::~ParticleSystem() {
    Registry<ParticleSystem>::Remove(this);
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Registry<ParticleSystem>::List();
}

void ParticleSystem::Start() {
    Stepper().Ensure();
    if (playOnAwake && !controlled_) Play();
}

float ParticleSystem::Rand01() {
    // xorshift64*: the effects keep their own sequence so that they never shift gameplay's random numbers.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // Keeps the top 24 bits, which a float holds exactly, so the result is in [0, 1) and never
    // rounds up to 1.
    return float((rng_ * 2685821657736338717ull) >> 40) / float(1 << 24);
}

void ParticleSystem::Play() {
    Stepper().Ensure();
    controlled_ = true;
    // Playing again during a cycle neither restarts it nor repeats its opening bursts.
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    // Bursts at time 0 come out at once, so an effect placed and played this frame shows this frame.
    for (const ParticleBurst& b : bursts)
        if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::Stop(bool clearParticles) {
    controlled_ = true;
    playing_ = false;
    if (clearParticles) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (Transform* c : transform().children())
        for (ParticleSystem* p : c->object().GetComponentsInChildren<ParticleSystem>(true))
            if (p->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    vec3 origin = transform().position();
    quat rot = transform().rotation();
    float spread = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
    // At the cap the surplus is dropped: with 195 of 200 alive, Emit(10) adds 5.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        // A direction within the cone around up: cos(theta) uniform in [cos(spread), 1].
        float cosT = 1.0f - Rand01() * (1.0f - std::cos(spread));
        // Rounding could push the difference just below zero, and the root would then be NaN.
        float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        float phi = Rand01() * 6.2831853f;
        vec3 dir = rot * vec3(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
        Particle p;
        p.position = origin + dir * (shapeRadius * Rand01());
        // The factor spans 1 - randomSpeed to 1 + randomSpeed: speed 3 with 0.4 gives 1.8 to 4.2.
        p.velocity = dir * (startSpeed * (1.0f + randomSpeed * (Rand01() * 2.0f - 1.0f)));
        p.color = startColor;
        p.size = startSize;
        p.lifetime = std::max(startLifetime, 0.01f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    vec3 g(0.0f, -9.81f * gravityModifier, 0.0f);
    // Particles move before emission, so those emitted below start at age 0 without being advanced
    // by this step.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;
    float before = cycleTime_;
    float after = before + dt;
    // The interval excludes its start, so a burst on a step boundary fires once and those at time
    // 0 are left to Play.
    for (const ParticleBurst& b : bursts)
        if (b.time > before && b.time <= after) Emit(b.count);
    // Carries the fraction over: rate 10 and dt 0.25 give 2.5, so 2 come out now and 0.5 waits.
    emitCarry_ += emissionRate * dt;
    int n = int(emitCarry_);
    emitCarry_ -= float(n);
    Emit(n);
    cycleTime_ = after;
    if (cycleTime_ >= duration) {
        if (loop && duration > 0) {
            // The overshoot belongs to the new cycle: 1.05 of duration 1 becomes 0.05. Bursts up
            // to there fire now, because the next step only looks after 0.05.
            cycleTime_ = std::fmod(cycleTime_, duration);
            for (const ParticleBurst& b : bursts)
                if (b.time <= cycleTime_) Emit(b.count);
        } else {
            playing_ = false;
        }
    }
}

}  // namespace eng
