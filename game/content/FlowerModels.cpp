// Flower models: a stem with leaves, a centre and a ring of petals. The petals are the breakable
// pieces, one per pack, ordered so that opposite petals go in turn and the blossom thins evenly.
// And the three flower objects an island places: the ordinary flower, the bonus flower and the
// substitute flower (an ordinary one in a leaf collar that the first hit tramples).
#include <array>
#include <cmath>

#include "content/GameContent.h"
#include "content/PhysicsLayers.h"
#include "effects/Effects.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/render/ParticleSystem.h"
#include "world/BonusFlower.h"
#include "world/ColliderToggle.h"
#include "world/Flower.h"
#include "world/FlowerDamagePS.h"
#include "world/FlowerRecolor.h"
#include "world/MaterialLibrary.h"
#include "world/ShatteredFlower.h"
#include "world/SubstituteFlower.h"

namespace content {
namespace {

using eng::vec3;
using eng::vec4;
namespace mk = eng::ModelKit;

struct FlowerStyle {
    const char* name;
    int petals;
    float length, width, tilt;  // petal size in metres, tilt upward in degrees
    float stem;                 // stem height
    float centre;               // centre radius
    vec4 centreColor;
    bool twoRings;
};

// Larger grades read as bigger, fuller blossoms; every grade has its own silhouette.
const std::array<FlowerStyle, 13> kStyles = {{
    {"FlowerDaisy", 8, 0.75f, 0.34f, 12, 1.4f, 0.26f, mk::Rgb(250, 200, 60), false},
    {"FlowerTulip", 6, 0.70f, 0.44f, 62, 1.5f, 0.18f, mk::Rgb(255, 220, 120), false},
    {"FlowerPoppy", 5, 0.80f, 0.62f, 18, 1.5f, 0.24f, mk::Rgb(60, 40, 40), false},
    {"FlowerRose", 10, 0.62f, 0.48f, 40, 1.55f, 0.22f, mk::Rgb(200, 60, 90), true},
    {"FlowerBell", 6, 0.78f, 0.40f, 70, 1.6f, 0.16f, mk::Rgb(250, 240, 200), false},
    {"FlowerIris", 6, 0.95f, 0.30f, 28, 1.65f, 0.18f, mk::Rgb(255, 210, 80), false},
    {"FlowerLotus", 12, 0.70f, 0.36f, 34, 1.5f, 0.25f, mk::Rgb(255, 230, 120), true},
    {"FlowerOrchid", 5, 0.92f, 0.52f, 8, 1.7f, 0.20f, mk::Rgb(255, 240, 250), false},
    {"FlowerLily", 6, 1.0f, 0.38f, 22, 1.75f, 0.20f, mk::Rgb(250, 190, 80), false},
    {"FlowerStar", 10, 0.95f, 0.24f, 6, 1.8f, 0.24f, mk::Rgb(255, 240, 160), true},
    {"BonusFlowerSunburst", 12, 1.05f, 0.34f, 10, 1.9f, 0.32f, mk::Rgb(255, 140, 40), true},
    {"BonusFlowerCrystal", 8, 1.0f, 0.40f, 48, 1.9f, 0.28f, mk::Rgb(230, 250, 255), true},
    {"BonusFlowerEmber", 10, 0.95f, 0.46f, 26, 1.9f, 0.30f, mk::Rgb(255, 220, 80), true},
}};

// A pointed leaf-shaped petal lying along +Z from the origin, slightly domed; u runs from its foot
// (0) to its tip (1), across the grade's bands (world/GradeBands.h).
eng::MeshPtr PetalMesh(float length, float width) {
    eng::MeshBuilder b;
    vec3 base(0, 0, 0), left(-width / 2, 0, length * 0.45f), tip(0, 0.04f, length),
        right(width / 2, 0, length * 0.45f);
    vec3 top(0, 0.07f, length * 0.45f), bottom(0, -0.03f, length * 0.45f);
    vec3 inside(0, 0.02f, length * 0.45f);
    const vec4 white(1.0f);
    const std::array<std::pair<vec3, vec3>, 4> edges = {
        {{base, left}, {left, tip}, {tip, right}, {right, base}}};
    auto uv = [length](vec3 p) { return eng::vec2(p.z / length, 0); };
    for (auto& [a, c] : edges) {
        b.TriangleFacingAway(a, c, top, inside, white, uv(a), uv(c), uv(top));
        b.TriangleFacingAway(a, c, bottom, inside, white, uv(a), uv(c), uv(bottom));
    }
    return b.Build("Petal");
}

eng::MeshPtr StemMesh(float stem) {
    std::vector<mk::Placed> parts;
    parts.push_back({mk::Cylinder(0.06f, 0.045f, stem, 5, vec4(1.0f)), mk::TRS({0, 0, 0})});
    auto leaf = mk::Icosphere(0.5f, 0, vec4(1.0f));
    parts.push_back({leaf, mk::TRS({0.28f, stem * 0.35f, 0}, {0, 0, -25}, {0.55f, 0.06f, 0.22f})});
    parts.push_back({leaf, mk::TRS({-0.26f, stem * 0.55f, 0.05f}, {0, 20, 30}, {0.5f, 0.06f, 0.2f})});
    return mk::Merge(parts, "Stem");
}

void BuildFlowerModel(eng::Object& root, const FlowerStyle& s) {
    auto leafMat = MaterialLibrary::Get("leaf_default");
    auto petalMat = MaterialLibrary::Get("petal_default");
    auto& recolor = root.AddComponent<FlowerRecolor>();
    auto& shattered = root.AddComponent<ShatteredFlower>();

    eng::Object& body = mk::AddPart(root, "Body", StemMesh(s.stem), leafMat);
    recolor.leaves.push_back(body.GetComponent<eng::MeshRenderer>());
    eng::Object& centre =
        mk::AddPart(root, "Centre", mk::Icosphere(s.centre, 1, s.centreColor), MaterialLibrary::Get("white"),
                    {0, s.stem + 0.05f, 0}, {0, 0, 0}, {1, 0.7f, 1});
    shattered.centralObject = &centre;

    auto petal = PetalMesh(s.length, s.width);
    std::vector<eng::Object*> petals;
    for (int i = 0; i < s.petals; ++i) {
        bool inner = s.twoRings && i % 2 == 1;
        float yaw = 360.0f * float(i) / float(s.petals);
        float tilt = inner ? s.tilt + 22 : s.tilt;
        float scale = inner ? 0.78f : 1.0f;
        float rad = glm::radians(yaw);
        vec3 at(std::sin(rad) * s.centre * 0.6f, s.stem + (inner ? 0.1f : 0.0f),
                std::cos(rad) * s.centre * 0.6f);
        eng::Object& p =
            mk::AddPart(root, "Petal" + std::to_string(i), petal, petalMat, at, {-tilt, yaw, 0}, vec3(scale));
        p.layer = kHoneyBallLayer;  // a petal knocked off flies as a honey ball
        recolor.petals.push_back(p.GetComponent<eng::MeshRenderer>());
        petals.push_back(&p);
    }
    // Opposite petals in turn: 0, n/2, 1, n/2 + 1, ...
    int half = (s.petals + 1) / 2;
    for (int i = 0; i < half; ++i) {
        shattered.objectsToShatter.push_back(petals[size_t(i)]);
        if (i + half < s.petals) shattered.objectsToShatter.push_back(petals[size_t(i + half)]);
    }
    shattered.GenerateShatteredPacks();
}

// The flower's own object: the trigger volume the keeper and the bees find, `content`, the gather
// point and the death clip.
template <class T>
T& BuildFlowerObject(eng::Object& root) {
    auto& flower = root.AddComponent<T>();
    root.layer = kFlowerLayer;
    auto& volume = root.AddComponent<eng::CapsuleCollider>();
    volume.SetTrigger(true);
    volume.SetRadius(0.9f);
    volume.SetHeight(3.0f);
    volume.SetCenter({0, 1.5f, 0});
    eng::Object& contentNode = eng::CreateObject("Content", &root.transform);
    eng::Object& gather = eng::CreateObject("GatherPoint", &root.transform);
    gather.transform.localPosition = {0, 2.6f, 0};
    flower.content = &contentNode;
    flower.gatherPoint = &gather;

    auto& clips = root.AddComponent<eng::ClipPlayer>();
    eng::AnimationClip death;
    death.name = Flower::kDeathClip;
    death.length = 0.5f;
    eng::AnimationTrack shrink;
    shrink.path = "Content";
    shrink.property = eng::TrackProperty::LocalScale;
    shrink.keys = {{0.0f, vec3(1.0f)}, {0.15f, vec3(1.15f, 0.8f, 1.15f)}, {0.5f, vec3(0.0f)}};
    death.tracks.push_back(shrink);
    clips.AddClip(death);
    root.AddComponent<ColliderToggle>();
    return flower;
}

// A collar of leaves around the stem's foot, upright and fresh or laid flat and faded.
eng::MeshPtr LeafCollar(bool trampled) {
    std::vector<mk::Placed> leaves;
    auto leaf = mk::Icosphere(0.5f, 0, trampled ? mk::Rgb(176, 168, 88) : mk::Rgb(86, 168, 72));
    for (int i = 0; i < 7; ++i) {
        float yaw = 360.0f * float(i) / 7.0f;
        float rad = glm::radians(yaw);
        vec3 at(std::sin(rad) * 0.35f, trampled ? 0.04f : 0.35f, std::cos(rad) * 0.35f);
        vec3 tilt = trampled ? vec3(-84, yaw, 0) : vec3(-22, yaw, 0);
        leaves.push_back({leaf, mk::TRS(at, tilt, {0.28f, 0.05f, 0.7f})});
    }
    return mk::Merge(leaves, trampled ? "LeafCollarTrampled" : "LeafCollar");
}

void BuildFlower(eng::Object& root) {
    BuildFlowerObject<Flower>(root);
}

// A bonus flower stands well above the meadow, so that a player spots it from afar; its volume
// and gather point grow with it.
void BuildBonusFlower(eng::Object& root) {
    BuildFlowerObject<BonusFlower>(root);
    root.transform.localScale = vec3(1.8f);
}

// An ordinary flower standing in a leafy collar that the first hit tramples for good.
void BuildSubstituteFlower(eng::Object& root) {
    BuildFlowerObject<Flower>(root);
    auto& swap = root.AddComponent<SubstituteFlower>();
    swap.startObject = &mk::AddPart(root, "StartLook", LeafCollar(false), MaterialLibrary::Get("white"));
    swap.attackedObject = &mk::AddPart(root, "AttackedLook", LeafCollar(true), MaterialLibrary::Get("white"));
    swap.attackedObject->SetActive(false);
}

void BuildDamageParticles(eng::Object& root) {
    auto& ps = root.AddComponent<eng::ParticleSystem>();
    ps.duration = 0.4f;
    ps.startLifetime = 0.6f;
    ps.startSpeed = 4;
    ps.startSize = 0.18f;
    ps.gravityModifier = 1;
    ps.bursts = {{0.0f, 12}};
    ps.coneAngle = 60;
    root.AddComponent<FlowerDamagePS>().particleSystems.push_back(&ps);
}

}  // namespace

void RegisterFlowerTemplates() {
    for (const FlowerStyle& s : kStyles)
        eng::Templates::Register(s.name, [&s](eng::Object& root) { BuildFlowerModel(root, s); });
    eng::Templates::Register(kFlowerTemplate, BuildFlower);
    eng::Templates::Register(kBonusFlowerTemplate, BuildBonusFlower);
    eng::Templates::Register(kSubstituteFlowerTemplate, BuildSubstituteFlower);
    eng::Templates::Register(kFlowerDamageTemplate, BuildDamageParticles);
}

}  // namespace content
