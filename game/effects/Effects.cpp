#include "effects/Effects.h"

#include "effects/ParticleSystemAutoDestroy.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ModelKit.h"
#include "engine/render/ParticleSystem.h"
#include "world/FlowerDamagePS.h"

namespace content {
namespace {

using eng::vec3;
using eng::vec4;
using eng::ModelKit::Rgb;

struct BurstLook {
    vec4 color;
    int count;
    float speed;
    float size;
    float lifetime;
    float gravity;
    float cone;  // degrees around up; 180 all round
};

eng::ParticleSystem& AddBurst(eng::Object& o, const BurstLook& b) {
    auto& ps = o.AddComponent<eng::ParticleSystem>();
    ps.duration = 0.3f;
    ps.loop = false;
    ps.startColor = b.color;
    ps.startSpeed = b.speed;
    ps.startSize = b.size;
    ps.startLifetime = b.lifetime;
    ps.gravityModifier = b.gravity;
    ps.coneAngle = b.cone;
    ps.bursts = {{0.0f, b.count}};
    return ps;
}

// A burst in the main colour with a few white glints on a child, raised `height` above the target.
void Burst(eng::Object& root, float height, const BurstLook& main, const BurstLook& glints) {
    root.transform.localPosition += vec3(0, height, 0);
    AddBurst(root, main);
    eng::Object& child = eng::CreateObject("Glints", &root.transform);
    AddBurst(child, glints);
    root.AddComponent<ParticleSystemAutoDestroy>();
}

const BurstLook kGlints{vec4(1.0f), 8, 3.0f, 0.12f, 0.7f, -0.1f, 70};

void Register(const char* name, eng::TemplateBuilder build) {
    if (!eng::Templates::Has(name)) eng::Templates::Register(name, std::move(build));
}

}  // namespace

void RegisterEffectTemplates() {
    // Steel sparks rising from the keeper's hands.
    Register(kWeaponUpgradeBurst, [](eng::Object& o) {
        Burst(o, 1.0f, {Rgb(206, 222, 255), 30, 5.0f, 0.22f, 0.8f, 0.6f, 45}, kGlints);
    });
    // A golden puff round the keeper's bag.
    Register(kBagUpgradeBurst, [](eng::Object& o) {
        Burst(o, 1.2f, {Rgb(255, 204, 64), 36, 4.0f, 0.3f, 0.9f, 0.3f, 180}, kGlints);
    });
    // Violet sparkles round a bee that got stronger.
    Register(kBeeUpgradeBurst, [](eng::Object& o) {
        Burst(o, 0.0f, {Rgb(196, 150, 255), 16, 2.5f, 0.15f, 0.7f, 0.0f, 180}, kGlints);
    });
    // A soft pale-yellow pop where a new bee appears.
    Register(kBeeHireBurst, [](eng::Object& o) {
        Burst(o, 0.0f, {Rgb(255, 242, 160), 20, 3.0f, 0.2f, 0.7f, 0.0f, 180}, kGlints);
    });
    // The bonus flower's splash: like the pooled one, coloured per hit, gone when done.
    Register(kBonusFlowerDamageTemplate, [](eng::Object& o) {
        auto& ps = AddBurst(o, {vec4(1.0f), 16, 4.5f, 0.2f, 0.7f, 1.0f, 60});
        o.AddComponent<FlowerDamagePS>().particleSystems.push_back(&ps);
        o.AddComponent<ParticleSystemAutoDestroy>();
    });
}

}  // namespace content
