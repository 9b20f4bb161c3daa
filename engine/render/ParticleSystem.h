#pragma once
// A particle effect as data plus a small CPU simulation stepped at Stage::Late, so gameplay can ask
// whether an effect is still alive and the view draws the particles as camera-facing sprites.
// Particles live in world space: moving the emitter does not drag particles already emitted.
//
// Life cycle: Play starts emitting (rate over time and bursts, for `duration` seconds, again and
// again when `loop`); Stop ends emitting and lets the live particles finish (or clears them);
// IsAlive is true while emitting or while any particle lives, here or in child systems.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct Particle {
    vec3 position{0.0f};
    vec3 velocity{0.0f};
    vec4 color{1.0f};  // start colour; the view fades alpha over the last part of the life
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds after the start of each cycle
    int count = 10;
};

class ParticleSystem : public Component {
  public:
    // Designer values.
    float duration = 1.0f;  // one emission cycle, seconds
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;  // seconds
    float startSpeed = 3.0f;     // metres per second, along the shape's directions
    float startSize = 0.3f;      // metres
    vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // 1: falls under 9.81 m/s²
    float emissionRate = 0.0f;     // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    float shapeRadius = 0.2f;    // particles start inside this sphere around the emitter
    float coneAngle = 180.0f;    // spread around the emitter's up, degrees (180: all directions)
    float endSizeFactor = 0.4f;  // size at the end of a particle's life, times its start size
    float randomSpeed = 0.4f;    // speeds vary by +- this fraction

    ParticleSystem();
    ~ParticleSystem() override;

    void Play();
    // Ends emission; clearParticles also removes the live ones at once.
    void Stop(bool clearParticles = false);
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // playOnAwake takes effect when the component starts (so values set right after AddComponent
    // count), unless Play or Stop was called before.
    void Start() override;

    // Advances the emission and every particle by dt seconds (the Late stage does this each frame).
    void Simulate(float dt);
    static const std::vector<ParticleSystem*>& All();

  private:
    float Rand01();
    bool playing_ = false;
    bool controlled_ = false;  // Play/Stop called: playOnAwake no longer applies
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    uint64_t rng_;
    std::vector<Particle> particles_;
};

}  // namespace eng
