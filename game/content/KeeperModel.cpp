// The keeper (a beekeeper in a straw hat with a sickle in his right hand and the honey bag on his
// back), the honey ball and the floating reward text.
#include "bees/HoneyBall.h"
#include "content/GameContent.h"
#include "content/Navigation.h"
#include "content/PhysicsLayers.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "player/AttackCollider.h"
#include "player/BeeTamer.h"
#include "player/HoneyBag.h"
#include "player/HoneyCollector.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "player/PlayerEventCatcher.h"
#include "ui/FloatingInfo.h"
#include "ui/motion/ScaleCap.h"
#include "ui/motion/Wobble.h"
#include "world/MaterialLibrary.h"

namespace content {
namespace {

using eng::vec3;
using eng::vec4;
namespace mk = eng::ModelKit;

// A limb: an empty pivot at the joint with the mesh hanging below it.
eng::Object& Limb(eng::Object& parent, const std::string& name, vec3 joint, vec3 size,
                  const std::string& mat) {
    eng::Object& pivot = eng::CreateObject(name, &parent.transform);
    pivot.transform.localPosition = joint;
    mk::AddPart(pivot, name + "Mesh", mk::Box(size, vec4(1.0f)), MaterialLibrary::Get(mat),
                {0, -size.y / 2, 0});
    return pivot;
}

eng::AnimationTrack Swing(const std::string& path, std::vector<std::pair<float, float>> keys) {
    eng::AnimationTrack t;
    t.path = path;
    t.property = eng::TrackProperty::LocalEuler;
    for (auto& [time, x] : keys) t.keys.push_back({time, vec3(x, 0, 0)});
    return t;
}

void AddAnimations(eng::Animator& anim) {
    eng::AnimationClip idle{"Idle", 1.2f, true, {}, {}};
    idle.tracks = {Swing("ArmR", {{0, 4}}), Swing("ArmL", {{0, -4}, {0.6f, 4}, {1.2f, -4}}),
                   Swing("LegL", {{0, 0}}), Swing("LegR", {{0, 0}})};
    eng::AnimationClip walk{"Walk", 0.6f, true, {}, {}};
    walk.tracks = {Swing("LegL", {{0, 30}, {0.3f, -30}, {0.6f, 30}}),
                   Swing("LegR", {{0, -30}, {0.3f, 30}, {0.6f, -30}}),
                   Swing("ArmL", {{0, -25}, {0.3f, 25}, {0.6f, -25}}),
                   Swing("ArmR", {{0, 15}, {0.3f, -15}, {0.6f, 15}})};
    // The sickle sweeps low from behind (arm at +80) to the front (-85): the hit window opens as the
    // sweep starts and closes once the blade has passed through the front.
    eng::AnimationClip attack{"Attack", 0.6f, true, {}, {}};
    attack.tracks = {Swing("ArmR", {{0, 80}, {0.15f, 90}, {0.3f, -85}, {0.42f, -85}, {0.6f, 80}}),
                     Swing("LegL", {{0, 8}}), Swing("LegR", {{0, -8}})};
    attack.events = {{"AttackedEvent", 0.15f}, {"StopAttackedEvent", 0.45f}};
    anim.AddState("Idle", idle);
    anim.AddState("Walk", walk);
    anim.AddState("Attack", attack);
    anim.AddTransition({"*", "Attack", {{"Attack", eng::ConditionMode::If, 0}}, false});
    anim.AddTransition({"Attack", "Idle", {{"Attack", eng::ConditionMode::IfNot, 0}}, false});
    anim.AddTransition({"Idle", "Walk", {{"Velocity", eng::ConditionMode::Greater, 0.3f}}, false});
    anim.AddTransition({"Walk", "Idle", {{"Velocity", eng::ConditionMode::Less, 0.3f}}, false});
}

void BuildKeeper(eng::Object& root) {
    auto& player = root.AddComponent<Player>();
    auto& controller = root.AddComponent<PlayerController>();
    root.layer = kKeeperLayer;
    auto& body = root.AddComponent<eng::CapsuleCollider>();
    body.SetTrigger(true);
    body.SetRadius(0.45f);
    body.SetHeight(1.8f);
    body.SetCenter({0, 0.9f, 0});
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.SetKinematic(true);
    rb.SetUseGravity(false);
    AddKeeperMover(root, controller);

    // The model is drawn a little larger than his body volume so he reads well from the camera.
    eng::Object& model = eng::CreateObject("Model", &root.transform);
    model.transform.localScale = vec3(1.3f);
    auto& anim = model.AddComponent<eng::Animator>();
    AddAnimations(anim);
    model.AddComponent<PlayerEventCatcher>();
    controller.animator = &anim;

    Limb(model, "LegL", {-0.15f, 0.8f, 0}, {0.2f, 0.8f, 0.24f}, "keeper_trousers");
    Limb(model, "LegR", {0.15f, 0.8f, 0}, {0.2f, 0.8f, 0.24f}, "keeper_trousers");
    mk::AddPart(model, "Torso", mk::Box({0.6f, 0.62f, 0.38f}, vec4(1.0f)),
                MaterialLibrary::Get("keeper_shirt"), {0, 1.1f, 0});
    mk::AddPart(model, "Head", mk::Icosphere(0.23f, 1, vec4(1.0f)), MaterialLibrary::Get("keeper_skin"),
                {0, 1.62f, 0});
    std::vector<mk::Placed> hat = {{mk::Cylinder(0.42f, 0.42f, 0.04f, 10, vec4(1.0f)), mk::TRS({0, 0, 0})},
                                   {mk::Cylinder(0.22f, 0.16f, 0.2f, 8, vec4(1.0f)), mk::TRS({0, 0.04f, 0})}};
    mk::AddPart(model, "Hat", mk::Merge(hat, "Hat"), MaterialLibrary::Get("keeper_hat"), {0, 1.78f, 0});
    Limb(model, "ArmL", {-0.38f, 1.38f, 0}, {0.16f, 0.62f, 0.18f}, "keeper_shirt");
    eng::Object& arm = Limb(model, "ArmR", {0.38f, 1.38f, 0}, {0.16f, 0.62f, 0.18f}, "keeper_shirt");

    // The sickle: a handle held forward in the hand and a curved blade of three segments.
    eng::Object& sickle = eng::CreateObject("Sickle", &arm.transform);
    sickle.transform.localPosition = {0, -0.62f, 0.05f};
    mk::AddPart(sickle, "Handle", mk::Cylinder(0.035f, 0.035f, 0.45f, 5, vec4(1.0f)),
                MaterialLibrary::Get("wood"), {0, 0, 0}, {-90, 0, 0});
    float angle = 0;
    vec3 at(0, 0, 0.45f);
    for (int i = 0; i < 3; ++i) {
        mk::AddPart(
            sickle, "Blade" + std::to_string(i), mk::Box({0.04f, 0.06f, 0.3f}, vec4(1.0f)),
            MaterialLibrary::Get("steel"),
            at + vec3(0.15f * std::sin(glm::radians(angle)), 0, 0.15f * std::cos(glm::radians(angle))),
            {0, angle, 0});
        at += vec3(0.3f * std::sin(glm::radians(angle)), 0, 0.3f * std::cos(glm::radians(angle)));
        angle += 55;
    }
    eng::Object& tip = eng::CreateObject("SickleTip", &sickle.transform);
    tip.transform.localPosition = at;

    // The bag on his back: an opaque sack open at the top, where the honey shows its level and
    // sloshes as he moves. The bag grows with its level; its look stops at one and a half times
    // its size, so it never hides the keeper.
    eng::Object& bagNode = eng::CreateObject("Bag", &model.transform);
    bagNode.transform.localPosition = {0, 1.12f, -0.42f};
    auto& bag = bagNode.AddComponent<HoneyBag>();
    eng::Object& look = eng::CreateObject("Look", &bagNode.transform);
    look.AddComponent<ScaleCap>().maxScale = 1.5f;
    std::vector<eng::vec2> pouch = {{0.0f, -0.36f}, {0.22f, -0.33f}, {0.33f, -0.2f}, {0.36f, 0.0f},
                                    {0.33f, 0.17f}, {0.27f, 0.27f}, {0.29f, 0.3f}};
    const vec4 rim = mk::Rgb(150, 100, 56);
    mk::AddPart(look, "Sack", mk::Lathe(pouch, 10, [rim](int band) { return band >= 5 ? rim : vec4(1.0f); }),
                MaterialLibrary::Get("bag_cloth"), {0, 0, 0}, {0, 0, 0}, {1.0f, 1.1f, 0.85f});
    eng::Object& honey = mk::AddPart(look, "Honey", mk::Icosphere(0.27f, 1, vec4(1.0f)),
                                     MaterialLibrary::Get("honey"), {0, 0.06f, 0}, {0, 0, 0}, {1.0f, 1.1f, 0.85f});
    honey.AddComponent<Wobble>();  // drives the honey shader's surface from the keeper's moves
    bag.honey = &honey;
    player.honeyBag = &bag;

    eng::Object& collect = eng::CreateObject("CollectPoint", &root.transform);
    collect.transform.localPosition = {0, 1.2f, -0.2f};
    collect.layer = kCollectorLayer;
    auto& collectVolume = collect.AddComponent<eng::SphereCollider>();
    collectVolume.SetTrigger(true);
    collectVolume.SetRadius(0.7f);
    collect.AddComponent<HoneyCollector>();
    controller.collectPoint = &collect;

    // Wild bees that fly into this volume are tamed.
    eng::Object& tamer = eng::CreateObject("BeeTamer", &root.transform);
    tamer.transform.localPosition = {0, 1.5f, 0};
    tamer.layer = kTamerLayer;
    auto& tameVolume = tamer.AddComponent<eng::SphereCollider>();
    tameVolume.SetTrigger(true);
    tameVolume.SetRadius(3.0f);  // reaches wild bees hovering over head height
    tamer.AddComponent<BeeTamer>();

    eng::Object& weapon = eng::CreateObject("Weapon", &root.transform);
    weapon.layer = kWeaponLayer;
    auto& hit = weapon.AddComponent<eng::SphereCollider>();
    hit.SetTrigger(true);
    hit.SetRadius(0.9f);
    auto& attack = weapon.AddComponent<AttackCollider>();
    attack.playerController = &controller;
    attack.followObject = &tip;

    eng::Object& fx = eng::CreateObject("AttackParticles", &root.transform);
    fx.transform.localPosition = {0, 0.6f, 1.4f};
    auto& ps = fx.AddComponent<eng::ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = true;
    ps.duration = 0.6f;
    ps.emissionRate = 30;
    ps.startLifetime = 0.5f;
    ps.startSpeed = 3;
    ps.startSize = 0.12f;
    ps.startColor = mk::Rgb(170, 220, 90);
    ps.gravityModifier = 0.6f;
    controller.attackParticles = &ps;
}

constexpr float kHoneyBallRadius = 0.28f;

// The ball's sphere with u running up from its bottom (0) to its top (1), so the grade's bands
// ring it (world/GradeBands.h). One mesh for every ball.
eng::MeshPtr HoneyBallMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>(*mk::Icosphere(kHoneyBallRadius, 1, vec4(1.0f)));
        m->name = "HoneyBall";
        m->uvs.clear();
        for (const vec3& p : m->positions) m->uvs.push_back({(p.y / kHoneyBallRadius + 1) / 2, 0});
        return m;
    }();
    return mesh;
}

void BuildHoneyBall(eng::Object& root) {
    auto& r = root.AddComponent<eng::MeshRenderer>(HoneyBallMesh(), MaterialLibrary::Get("honey_ball"));
    root.layer = kHoneyBallLayer;
    auto& col = root.AddComponent<eng::SphereCollider>();
    col.SetRadius(kHoneyBallRadius);
    root.AddComponent<eng::Rigidbody>();
    root.AddComponent<HoneyBall>().renderers.push_back(&r);
}

// A world-space sign tilted toward the camera: the gold icon and the amount.
void BuildFloatingInfo(eng::Object& root) {
    auto& info = root.AddComponent<FloatingInfo>();
    eng::Object& tilt = eng::CreateObject("Tilt", &root.transform);
    tilt.transform.SetLocalEulerAngles({50, 0, 0});
    tilt.transform.localScale = vec3(0.01f);
    eng::Canvas& canvas = eng::ui::CreateCanvas("Canvas", eng::RenderMode::WorldSpace);
    canvas.object().transform.SetParent(&tilt.transform, false);
    canvas.rectTransform()->sizeDelta = {400, 130};
    // Room under the line for the outline and the coarse raster of a far-off sign.
    eng::Text& text = eng::ui::CreateText("Text", canvas.object().transform, "", 64, {300, 130}, {40, 0});
    text.alignment = eng::TextAnchor::MiddleLeft;
    text.color = mk::Rgb(255, 236, 120);
    text.outlineWidth = 4;
    // Coloured and rounded like a coin, so it reads as gold also while its picture is missing.
    eng::Image& icon =
        eng::ui::CreateImage("Icon", canvas.object().transform, {80, 80}, {-140, 0}, mk::Rgb(255, 200, 50));
    icon.cornerRadius = 40;
    icon.raycastTarget = false;
    info.infoText = &text;
    info.icon = &icon;
}

}  // namespace

void RegisterKeeperTemplate() {
    eng::Templates::Register(kKeeperTemplate, BuildKeeper);
}
void RegisterHoneyBallTemplate() {
    eng::Templates::Register(kHoneyBallTemplate, BuildHoneyBall);
}
void RegisterUiTemplates() {
    eng::Templates::Register(kFloatingInfoTemplate, BuildFloatingInfo);
}

}  // namespace content
