/*
 * Destroys its object when the effect is over: Start caches the particle system, and Update polls
 * it each frame.
 */
#include "effects/ParticleSystemAutoDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

void ParticleSystemAutoDestroy::Start() {
    particles = GetComponent<eng::ParticleSystem>();
}

void ParticleSystemAutoDestroy::Update() {
    eng::ParticleSystem* ps = particles.get();
    if (ps && !ps->IsAlive(true)) eng::Destroy(object());
}
