/*
 * Gives every listed particle system that still exists the same start colour.
 */
#include "world/FlowerDamagePS.h"

#include "engine/render/ParticleSystem.h"

void FlowerDamagePS::UpdateColor(eng::vec4 color) {
    for (auto& ps : particleSystems)
        if (ps) ps->startColor = color;
}
