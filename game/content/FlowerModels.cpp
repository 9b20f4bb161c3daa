// Flower models: a stem with leaves, a centre and a ring of petals (model files). The petals are the
// breakable pieces, one per pack, ordered so that opposite petals go in turn and the blossom thins
// evenly. And the three flower objects an island places: the ordinary flower, the bonus flower and the
// substitute flower (an ordinary one in a leaf collar that the first hit tramples).
#include <array>
#include <cmath>

#include "content/GameContent.h"
#include "content/ModelTemplates.h"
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

// The flower models the catalogue names, each the model file "<name>Look": a stem with leaves
// ("Body"), a centre ("Centre") and its ring of petals ("Petal0", "Petal1", ...), which are the
// breakable pieces, one per pack.
const char* const kFlowerModels[] = {"FlowerDaisy", "FlowerTulip",  "FlowerPoppy",  "FlowerRose",
                                     "FlowerBell",  "FlowerIris",   "FlowerLotus",  "FlowerOrchid",
                                     "FlowerLily",  "FlowerStar",   "BonusFlowerSunburst",
                                     "BonusFlowerCrystal", "BonusFlowerEmber"};

void BuildFlowerModel(eng::Object& root, const std::string& name) {
    auto& recolor = root.AddComponent<FlowerRecolor>();
    auto& shattered = root.AddComponent<ShatteredFlower>();
    AddModel(root, name + "Look");
    if (eng::Transform* body = root.transform.Find("Body"))
        recolor.leaves.push_back(body->object().GetComponent<eng::MeshRenderer>());
    if (eng::Transform* centre = root.transform.Find("Centre")) shattered.centralObject = &centre->object();
    std::vector<eng::Object*> petals;
    while (eng::Transform* p = root.transform.Find("Petal" + std::to_string(petals.size()))) {
        p->object().layer = kHoneyBallLayer;  // a petal knocked off flies as a honey ball
        recolor.petals.push_back(p->object().GetComponent<eng::MeshRenderer>());
        petals.push_back(&p->object());
    }
    // Opposite petals in turn, 0, n/2, 1, n/2 + 1, ..., so that the blossom thins evenly.
    const size_t n = petals.size(), half = (n + 1) / 2;
    for (size_t i = 0; i < half; ++i) {
        shattered.objectsToShatter.push_back(petals[i]);
        if (i + half < n) shattered.objectsToShatter.push_back(petals[i + half]);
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
    for (const char* name : kFlowerModels)
        eng::Templates::Register(name, [name](eng::Object& root) { BuildFlowerModel(root, name); });
    eng::Templates::Register(kFlowerTemplate, BuildFlower);
    eng::Templates::Register(kBonusFlowerTemplate, BuildBonusFlower);
    eng::Templates::Register(kSubstituteFlowerTemplate, BuildSubstituteFlower);
    eng::Templates::Register(kFlowerDamageTemplate, BuildDamageParticles);
}

}  // namespace content
