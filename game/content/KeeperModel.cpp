// The keeper (a beekeeper in a straw hat with a sickle in his right hand and the honey bag on his
// back), the honey ball and the floating reward text.
#include "bees/HoneyBall.h"
#include "content/GameContent.h"
#include "content/ModelTemplates.h"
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

    // The figure is the model file "KeeperFigure": legs and arms on pivots at their joints (the clips
    // swing them by name), the sickle in the right hand with its tip, the bag on his back.
    AddModel(model, "KeeperFigure");
    eng::Transform* tip = model.transform.Find("ArmR/Sickle/SickleTip");

    // The bag: an opaque sack open at the top, where the honey shows its level and sloshes as he
    // moves. The bag grows with its level; its look stops at one and a half times its size, so it
    // never hides the keeper.
    if (eng::Transform* bagNode = model.transform.Find("Bag")) {
        auto& bag = bagNode->object().AddComponent<HoneyBag>();
        if (eng::Transform* look = bagNode->Find("Look")) look->object().AddComponent<ScaleCap>().maxScale = 1.5f;
        if (eng::Transform* honey = bagNode->Find("Look/Honey")) {
            honey->object().AddComponent<Wobble>();  // drives the honey shader's surface from the keeper's moves
            bag.honey = &honey->object();
        }
        player.honeyBag = &bag;
    }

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
    if (tip) attack.followObject = &tip->object();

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
