#include "content/ChestContent.h"

#include <memory>
#include <string>
#include <vector>

#include "balance/Content.h"
#include "chests/BonusChest.h"
#include "chests/ChestRemover.h"
#include "chests/RewardBee.h"
#include "chests/RewardBooster.h"
#include "chests/RewardMoney.h"
#include "chests/ShatteredBox.h"
#include "content/IslandPlacer.h"
#include "content/ModelTemplates.h"
#include "content/PhysicsLayers.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Animator.h"
#include "engine/render/ModelKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "island/Level.h"
#include "world/MaterialLibrary.h"

namespace content {
namespace {

using eng::vec3;
using eng::vec4;
using eng::ModelKit::Rgb;
namespace mk = eng::ModelKit;

// A chest's two looks are model files, "<model>Intact" and "<model>Broken" (the broken one laid out
// closed, its walls "Front", "Back", "Left", "Right" on pivots at their bottom edges and its "Lid",
// which the opening clip throws open); the size here must be the models' own.
struct ChestLook {
    const char* model;
    vec3 size;  // width, height of the walls, depth
    vec4 band;  // the colour of the ring that marks a waiting chest
};
const ChestLook kWooden{"ChestWooden", {1.4f, 0.8f, 1.0f}, Rgb(206, 212, 222)};
const ChestLook kRoyal{"ChestRoyal", {1.7f, 0.95f, 1.2f}, Rgb(255, 200, 60)};
constexpr float kLidHeight = 0.35f;

eng::AnimationTrack Track(const std::string& path, eng::TrackProperty p, std::vector<eng::Keyframe> keys) {
    eng::AnimationTrack t;
    t.path = path;
    t.property = p;
    t.keys = std::move(keys);
    return t;
}

// The chest hops and squashes, its walls fall outward and the lid flies up and lands behind it.
eng::AnimationClip OpenClip(const ChestLook& l) {
    using P = eng::TrackProperty;
    vec3 s = l.size;
    eng::AnimationClip clip;
    clip.name = BonusChest::kOpenClip;
    clip.length = 0.7f;
    clip.tracks.push_back(Track("Content", P::LocalScale,
                                {{0, vec3(1)}, {0.08f, {1.2f, 0.7f, 1.2f}}, {0.2f, {0.9f, 1.15f, 0.9f}}, {0.35f, vec3(1)}}));
    const std::string b = "Content/Broken/";
    auto fall = [&](const char* wall, vec3 to) {
        clip.tracks.push_back(Track(b + wall, P::LocalEuler, {{0.1f, vec3(0)}, {0.45f, to * 1.1f}, {0.55f, to}}));
    };
    fall("Front", {80, 0, 0});
    fall("Back", {-80, 0, 0});
    fall("Left", {0, 0, 80});
    fall("Right", {0, 0, -80});
    clip.tracks.push_back(Track(b + "Lid", P::LocalPosition,
                                {{0.05f, {0, s.y, 0}}, {0.3f, {0, s.y + 1.6f, -0.4f}}, {0.7f, {0, 0, -s.z - 0.4f}}}));
    clip.tracks.push_back(Track(b + "Lid", P::LocalEuler, {{0.05f, vec3(0)}, {0.7f, {-170, 25, 0}}}));
    return clip;
}

eng::ParticleSystem& Sparkles(eng::Object& root, const char* name, float height) {
    eng::Object& o = eng::CreateObject(name, &root.transform);
    o.transform.localPosition = {0, height, 0};
    return o.AddComponent<eng::ParticleSystem>();
}

void BuildChest(eng::Object& root, const ChestLook& l) {
    vec3 s = l.size;
    auto& chest = root.AddComponent<BonusChest>();
    // What the keeper's sickle hits; the chest is not solid, like a flower. The volume is the
    // chest itself: a hit is the sickle's tip entering it, and a larger volume would hold the tip
    // all through a swing taken close by.
    root.layer = kFlowerLayer;
    auto& volume = root.AddComponent<eng::BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize({s.x, s.y + kLidHeight, s.z});
    volume.SetCenter({0, (s.y + kLidHeight) / 2, 0});

    eng::Object& content = eng::CreateObject("Content", &root.transform);
    eng::Object& intact = eng::CreateObject("Intact", &content.transform);
    AddModel(intact, std::string(l.model) + "Intact");
    eng::Object& broken = eng::CreateObject("Broken", &content.transform);
    AddModel(broken, std::string(l.model) + "Broken");
    broken.SetActive(false);
    auto& look = root.AddComponent<ShatteredBox>();
    look.bonusChest = &chest;
    look.deactivatable = &intact;
    look.activatable = &broken;
    root.AddComponent<eng::ClipPlayer>().AddClip(OpenClip(l));

    eng::ParticleSystem& idle = Sparkles(root, "IdleSparkles", s.y + kLidHeight);
    idle.loop = true;
    idle.duration = 1;
    idle.emissionRate = 7;
    idle.startColor = Rgb(255, 236, 140);
    idle.startSize = 0.16f;
    idle.startSpeed = 0.7f;
    idle.startLifetime = 1.4f;
    idle.shapeRadius = s.x / 2;
    idle.coneAngle = 30;
    chest.idlePS = &idle;
    eng::ParticleSystem& burst = Sparkles(root, "RewardBurst", s.y / 2);
    burst.playOnAwake = false;
    burst.duration = 0.5f;
    burst.bursts = {{0, 45}};
    burst.startColor = Rgb(255, 220, 90);
    burst.startSize = 0.3f;
    burst.startSpeed = 6;
    burst.gravityModifier = 0.6f;
    burst.startLifetime = 1.2f;
    burst.coneAngle = 50;
    chest.getRewardPS = &burst;

    // The ring on the ground marks a chest still waiting; the placer gives its remover the chest's
    // identity, so a claimed chest comes back without it.
    eng::Object& mark = mk::AddPart(root, "Mark", mk::Cylinder(s.x * 0.95f, s.x * 0.95f, 0.04f, 16, l.band),
                                    MaterialLibrary::Get("white"), {0, 0.01f, 0});
    auto& remover = mark.AddComponent<ChestRemover>();
    chest.activated.Add(remover, [&remover] { remover.Claim(); });
}

void BuildWoodenChest(eng::Object& root) {
    BuildChest(root, kWooden);
}
void BuildRoyalChest(eng::Object& root) {
    BuildChest(root, kRoyal);
}

// The reward assets the islands' reward kinds name, shared by every chest (each pays with copies).
std::shared_ptr<const ChestReward> RewardAsset(const std::string& kind) {
    static const auto bee = std::make_shared<const RewardBee>();
    static const auto gold = std::make_shared<const RewardMoney>();
    static const auto speed = [] {
        auto r = std::make_shared<RewardBooster>();
        r->boosterTemplate = "BoosterPickupSpeed";
        return std::shared_ptr<const ChestReward>(r);
    }();
    static const auto power = [] {
        auto r = std::make_shared<RewardBooster>();
        r->boosterTemplate = "BoosterPickupPower";
        return std::shared_ptr<const ChestReward>(r);
    }();
    if (kind == "bee") return bee;
    if (kind == "gold") return gold;
    return kind == "speed" ? speed : power;  // the island reader admits no other kind
}

const IslandData* IslandDataOf(const Level& level) {
    const BalanceContent* loaded = LoadedContent();
    if (!loaded) return nullptr;
    for (const IslandData& d : loaded->islands)
        if (d.name == level.object().name) return &d;
    return nullptr;
}

void PlaceChests(Level& level) {
    const IslandData* data = IslandDataOf(level);
    if (!data) return;
    for (const IslandChestData& c : data->chests) {
        eng::Object* place = level.FindPlace(c.place);
        if (!place || place->transform.Find("Chest")) continue;
        // The chest faces the base at the world origin, where the keeper comes from.
        vec3 at = place->transform.position();
        float yaw = glm::degrees(std::atan2(-at.x, -at.z));
        eng::Object* made = eng::Instantiate(c.model, at, eng::Euler(vec3(0, yaw, 0)), &place->transform);
        BonusChest* chest = made ? made->GetComponent<BonusChest>() : nullptr;
        if (!chest) continue;
        made->name = "Chest";
        chest->chestID = c.id;
        for (const auto& kinds : c.sequences) {
            RewardSequence seq;
            for (const std::string& kind : kinds) seq.rewards.push_back(RewardAsset(kind));
            chest->rewardSequences.push_back(std::move(seq));
        }
        if (auto* remover = made->GetComponentInChildren<ChestRemover>()) remover->ID = c.id;
    }
}

void Register(const char* name, void (*build)(eng::Object&)) {
    if (!eng::Templates::Has(name)) eng::Templates::Register(name, build);
}

}  // namespace

void RegisterChestTemplates() {
    Register(kWoodenChestTemplate, BuildWoodenChest);
    Register(kRoyalChestTemplate, BuildRoyalChest);
}

void PlaceChestWorld() {
    RegisterChestTemplates();
    if (eng::World::Get().Find("Chests")) return;
    eng::CreateObject("Chests").AddComponent<IslandPlacer>().place = PlaceChests;
}

}  // namespace content
