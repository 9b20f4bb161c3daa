#include "content/stations/BoatsDockTemplates.h"

#include <string>

#include "buildings/BoatHoneyBag.h"
#include "buildings/BoatHoneySeller.h"
#include "buildings/BuildingSellBoatsDock.h"
#include "buildings/SellBoat.h"
#include "content/PhysicsLayers.h"
#include "content/stations/StationParts.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "world/MaterialLibrary.h"

namespace stations {
namespace {

using eng::vec2;
using eng::vec3;
using eng::vec4;
using eng::ModelKit::Rgb;
namespace mk = eng::ModelKit;

const vec4 kPlank = Rgb(176, 124, 72);
const vec4 kPlankDark = Rgb(140, 96, 54);
const vec4 kPost = Rgb(104, 70, 40);
const vec4 kHull = Rgb(52, 120, 196);
const vec4 kHullStripe = Rgb(250, 246, 236);
const vec4 kDeck = Rgb(214, 170, 112);
const vec4 kCabin = Rgb(248, 236, 206);
const vec4 kRoof = Rgb(224, 86, 64);
const vec4 kSail = Rgb(255, 236, 170);

// The dock's layout in its own space: +z runs out to sea, y = 0 is the beach at the place, where
// the sea stands about a quarter metre higher.
constexpr float kWater = 0.27f;      // the boats ride here: the sea's surface above the beach
constexpr float kJettyTop = 0.75f;   // level with the meadow at the land end
constexpr float kJettyFrom = -2.6f;  // the land end, on the dry beach
constexpr float kJettyTo = 1.35f;    // the head, in the water
// The berth lies close in: the camera looks down on the shore from the land side, and the boat
// must show above the screen's bottom edge (and its banner) while the keeper sells.
const vec3 kMooring{0.0f, kWater, 2.4f};  // the first boat, broadside to the jetty's head
// Boats come in from the open sea on one side and leave on the other, clear of the shore.
const vec3 kSpawn{-22.0f, kWater, 12.0f};
const vec3 kExit{22.0f, kWater, 13.0f};
const vec3 kCameraView{0.0f, 0.5f, 0.8f};  // between the keeper and the berth

// The parts carry their colours; one shared material draws them all.
eng::MaterialPtr Painted() {
    return MaterialLibrary::Get("white");
}

// A see-through material (glass, foam), drawn after the solid parts.
eng::MaterialPtr Clear(vec4 c) {
    auto m = eng::Material::Create("Lit", c);
    m->transparent = true;
    return m;
}

eng::quat Facing(vec3 from, vec3 to) {
    vec3 d = to - from;
    d.y = 0;
    return eng::LookRotation(glm::normalize(d));
}

// One glass tank of honey, open at the top so that the camera above sees the honey rise; returns
// its container component.
BoatHoneyBag& AddTank(eng::Object& deck, const std::string& name, vec3 at) {
    eng::Object& tank = eng::CreateObject(name, &deck.transform);
    tank.transform.localPosition = at;
    mk::AddPart(tank, "Base", mk::Cylinder(0.44f, 0.44f, 0.08f, 12, kPost), Painted());
    eng::Object& honey = mk::AddPart(tank, "Honey", mk::Cylinder(0.36f, 0.36f, 0.86f, 12, vec4(1.0f)),
                                     MaterialLibrary::Get("honey"), {0, 0.09f, 0});
    mk::AddPart(tank, "Glass", mk::Cylinder(0.41f, 0.41f, 0.92f, 12, vec4(1.0f), false),
                Clear(Rgb(225, 242, 255, 80)), {0, 0.06f, 0});
    mk::AddPart(tank, "Rim", mk::Cylinder(0.43f, 0.43f, 0.06f, 12, kPost, false), Painted(), {0, 0.96f, 0});
    auto& bag = tank.AddComponent<BoatHoneyBag>();
    bag.honey = &honey;
    return bag;
}

// Moored the boat bobs gently; under way it pitches and throws a wake.
void AddBoatAnimation(eng::Object& root) {
    using eng::Keyframe;
    using eng::TrackProperty;
    eng::AnimationClip moored{"Moored", 2.4f, true, {}, {}};
    moored.tracks.push_back(
        {"Model",
         TrackProperty::LocalPosition,
         {Keyframe{0, {0, 0, 0}}, Keyframe{1.2f, {0, 0.06f, 0}}, Keyframe{2.4f, {0, 0, 0}}}});
    moored.tracks.push_back(
        {"Model",
         TrackProperty::LocalEuler,
         {Keyframe{0, {0, 0, -2}}, Keyframe{1.2f, {0, 0, 2}}, Keyframe{2.4f, {0, 0, -2}}}});
    moored.tracks.push_back({"Wake", TrackProperty::LocalScale, {Keyframe{0, vec3(0.001f)}}});
    eng::AnimationClip sailing{"Sailing", 0.9f, true, {}, {}};
    sailing.tracks.push_back(
        {"Model",
         TrackProperty::LocalEuler,
         {Keyframe{0, {-3, 0, 0}}, Keyframe{0.45f, {1, 0, 0}}, Keyframe{0.9f, {-3, 0, 0}}}});
    sailing.tracks.push_back({"Model", TrackProperty::LocalPosition, {Keyframe{0, {0, 0.02f, 0}}}});
    sailing.tracks.push_back(
        {"Wake",
         TrackProperty::LocalScale,
         {Keyframe{0, {1, 1, 1}}, Keyframe{0.45f, {1.15f, 1, 1.1f}}, Keyframe{0.9f, {1, 1, 1}}}});
    auto& anim = root.AddComponent<eng::Animator>();
    anim.AddState("Moored", moored);
    anim.AddState("Sailing", sailing);
    anim.AddTransition({"Moored", "Sailing", {{"isMoving", eng::ConditionMode::If}}});
    anim.AddTransition({"Sailing", "Moored", {{"isMoving", eng::ConditionMode::IfNot}}});
}

}  // namespace

void BuildSellBoat(eng::Object& root) {
    auto& boat = root.AddComponent<SellBoat>();
    // The hull: a pointed bow (+z), square stern, sitting a third of its height in the water.
    eng::Object& model = eng::CreateObject("Model", &root.transform);
    const std::vector<vec2> hull = {{-0.9f, -2.1f}, {-0.9f, 1.1f}, {0.0f, 2.4f}, {0.9f, 1.1f}, {0.9f, -2.1f}};
    mk::AddPart(model, "Hull", mk::Extrude(hull, 0.72f, kHull), Painted(), {0, -0.3f, 0});
    const std::vector<vec2> stripe = {
        {-0.93f, -2.13f}, {-0.93f, 1.1f}, {0.0f, 2.45f}, {0.93f, 1.1f}, {0.93f, -2.13f}};
    mk::AddPart(model, "Stripe", mk::Extrude(stripe, 0.1f, kHullStripe), Painted(), {0, 0.3f, 0});
    const std::vector<vec2> deck = {
        {-0.8f, -2.0f}, {-0.8f, 1.05f}, {0.0f, 2.2f}, {0.8f, 1.05f}, {0.8f, -2.0f}};
    mk::AddPart(model, "Deck", mk::Extrude(deck, 0.04f, kDeck), Painted(), {0, 0.4f, 0});
    // Cabin at the stern with the sail over it, the two tanks forward of the mast.
    mk::AddPart(model, "Cabin", mk::Box({1.2f, 0.8f, 1.0f}, kCabin), Painted(), {0, 0.84f, -1.45f});
    mk::AddPart(model, "Roof", mk::Box({1.4f, 0.12f, 1.2f}, kRoof), Painted(), {0, 1.3f, -1.45f});
    mk::AddPart(model, "Window", mk::Box({0.5f, 0.3f, 0.02f}, Rgb(90, 150, 200)), Painted(),
                {0, 0.92f, -0.94f});
    mk::AddPart(model, "Mast", mk::Cylinder(0.06f, 0.05f, 3.0f, 6, kPost), Painted(), {0, 0.44f, -0.7f});
    mk::AddPart(model, "Sail", mk::Box({0.04f, 1.6f, 1.1f}, kSail), Painted(), {0.05f, 2.3f, -1.3f});
    mk::AddPart(model, "Pennant", mk::Box({0.02f, 0.22f, 0.45f}, kRoof), Painted(), {0, 3.3f, -0.93f});
    boat.honeyBags.push_back(&AddTank(model, "TankAft", {0, 0.44f, 0.1f}));
    boat.honeyBags.push_back(&AddTank(model, "TankFore", {0, 0.44f, 1.0f}));

    // The wake, flat on the water behind the stern; the animation shows it under way.
    auto foam = Clear(Rgb(255, 255, 255, 120));
    eng::Object& wake = mk::AddPart(root, "Wake", mk::Disc(0.75f, 10, vec4(1.0f)), foam, {0, 0.02f, -2.4f},
                                    {0, 0, 0}, {1, 1, 0.7f});
    wake.GetComponent<eng::MeshRenderer>()->castShadows = false;
    eng::Object& trail =
        mk::AddPart(wake, "Trail", mk::Box({0.9f, 0.01f, 1.6f}, vec4(1.0f)), foam, {0, 0, -1.0f});
    trail.GetComponent<eng::MeshRenderer>()->castShadows = false;

    // The hold over the tanks: the balls fly here and are paid.
    eng::Object& hold = eng::CreateObject("Hold", &root.transform);
    hold.transform.localPosition = {0, 1.0f, 0.55f};
    hold.layer = content::kSellerLayer;
    auto& sphere = hold.AddComponent<eng::SphereCollider>();
    sphere.SetRadius(0.8f);
    sphere.SetTrigger(true);
    hold.AddComponent<BoatHoneySeller>().sellBoat = &boat;
    boat.honeySeller = &hold;
    AddBoatAnimation(root);
    boat.animator = root.GetComponent<eng::Animator>();
}

void BuildBoatsDock(eng::Object& root) {
    auto& dock = root.AddComponent<BuildingSellBoatsDock>();
    // Planks across the jetty from the land end to the head, on posts down into the sand.
    float length = kJettyTo - kJettyFrom;
    int planks = int(length / 0.55f);
    for (int i = 0; i < planks; ++i) {
        float z = kJettyFrom + (float(i) + 0.5f) * length / float(planks);
        mk::AddPart(root, "Plank" + std::to_string(i),
                    mk::Box({1.9f, 0.12f, 0.48f}, i % 2 ? kPlank : kPlankDark), Painted(),
                    {0, kJettyTop - 0.06f, z});
    }
    for (float x : {-0.85f, 0.85f}) {
        mk::AddPart(root, "Beam", mk::Box({0.14f, 0.14f, length}, kPost), Painted(),
                    {x, kJettyTop - 0.19f, (kJettyFrom + kJettyTo) / 2});
        for (float z : {kJettyFrom + 0.3f, (kJettyFrom + kJettyTo) / 2, kJettyTo - 0.15f})
            mk::AddPart(root, "Post", mk::Cylinder(0.11f, 0.11f, 2.0f, 6, kPost), Painted(),
                        {x, kJettyTop - 1.75f, z});
    }
    for (float x : {-0.7f, 0.7f})
        mk::AddPart(root, "Bollard", mk::Cylinder(0.12f, 0.1f, 0.35f, 8, kPost), Painted(),
                    {x, kJettyTop, kJettyTo - 0.3f});
    // Honey crates waiting at the land end, on the meadow's edge: what the boats come for.
    const vec4 crate = Rgb(196, 140, 70), jar = Rgb(250, 184, 40);
    for (int i = 0; i < 3; ++i) {
        vec3 at = i < 2 ? vec3(-1.6f, kJettyTop + 0.3f, -2.5f + 0.75f * float(i))
                        : vec3(-1.6f, kJettyTop + 0.9f, -2.15f);
        mk::AddPart(root, "Crate" + std::to_string(i), mk::Box({0.7f, 0.6f, 0.7f}, crate), Painted(), at,
                    {0, 8.0f * float(i), 0});
    }
    mk::AddPart(root, "Jar", mk::Cylinder(0.18f, 0.15f, 0.34f, 8, jar), Painted(),
                {-1.6f, kJettyTop + 1.2f, -2.15f});

    // The keeper stands on the dry beach at the land end: the zone lies there, not out on the jetty.
    AddActivationZone(root, {0, 1.5f, -1.7f}, {4.5f, 3.0f, 3.4f});

    eng::Object& boat = eng::CreateObject("SellBoat", &root.transform);
    boat.transform.localPosition = kMooring;
    boat.transform.localRotation = Facing(kSpawn, kMooring);  // as a boat that came in lies
    BuildSellBoat(boat);
    dock.currentSellBoat = boat.GetComponent<SellBoat>();
    eng::Object& spawn = eng::CreateObject("SpawnPoint", &root.transform);
    spawn.transform.localPosition = kSpawn;
    spawn.transform.localRotation = Facing(kSpawn, kMooring);
    dock.spawnPoint = &spawn;
    eng::Object& exit = eng::CreateObject("ExitPoint", &root.transform);
    exit.transform.localPosition = kExit;
    dock.exitPoint = &exit;
    eng::Object& view = eng::CreateObject("CameraViewPoint", &root.transform);
    view.transform.localPosition = kCameraView;
    dock.cameraViewPoint = &view;
}

}  // namespace stations
