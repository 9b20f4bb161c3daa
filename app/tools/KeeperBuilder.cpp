// The keeper's figure as the model kit made it: a beekeeper in a straw hat with a sickle in his
// right hand and the honey bag on his back, his limbs on pivots at their joints.
#include <cmath>

#include "app/tools/ModelBuilders.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/ModelKit.h"
#include "world/MaterialLibrary.h"

namespace {

using eng::vec3;
using eng::vec4;
namespace mk = eng::ModelKit;

// A limb: an empty pivot at the joint with the mesh hanging below it.
eng::Object& Limb(eng::Object& parent, const std::string& name, vec3 joint, vec3 size, const std::string& mat) {
    eng::Object& pivot = eng::CreateObject(name, &parent.transform);
    pivot.transform.localPosition = joint;
    mk::AddPart(pivot, name + "Mesh", mk::Box(size, vec4(1.0f)), MaterialLibrary::Get(mat), {0, -size.y / 2, 0});
    return pivot;
}

void BuildKeeperFigure(eng::Object& model) {
    Limb(model, "LegL", {-0.15f, 0.8f, 0}, {0.2f, 0.8f, 0.24f}, "keeper_trousers");
    Limb(model, "LegR", {0.15f, 0.8f, 0}, {0.2f, 0.8f, 0.24f}, "keeper_trousers");
    mk::AddPart(model, "Torso", mk::Box({0.6f, 0.62f, 0.38f}, vec4(1.0f)), MaterialLibrary::Get("keeper_shirt"),
                {0, 1.1f, 0});
    mk::AddPart(model, "Head", mk::Icosphere(0.23f, 1, vec4(1.0f)), MaterialLibrary::Get("keeper_skin"),
                {0, 1.62f, 0});
    std::vector<mk::Placed> hat = {{mk::Cylinder(0.42f, 0.42f, 0.04f, 10, vec4(1.0f)), mk::TRS({0, 0, 0})},
                                   {mk::Cylinder(0.22f, 0.16f, 0.2f, 8, vec4(1.0f)), mk::TRS({0, 0.04f, 0})}};
    mk::AddPart(model, "Hat", mk::Merge(hat, "Hat"), MaterialLibrary::Get("keeper_hat"), {0, 1.78f, 0});
    Limb(model, "ArmL", {-0.38f, 1.38f, 0}, {0.16f, 0.62f, 0.18f}, "keeper_shirt");
    eng::Object& arm = Limb(model, "ArmR", {0.38f, 1.38f, 0}, {0.16f, 0.62f, 0.18f}, "keeper_shirt");

    // The sickle: a handle held forward in the hand and a curved blade of three segments, and the
    // tip the attack follows.
    eng::Object& sickle = eng::CreateObject("Sickle", &arm.transform);
    sickle.transform.localPosition = {0, -0.62f, 0.05f};
    mk::AddPart(sickle, "Handle", mk::Cylinder(0.035f, 0.035f, 0.45f, 5, vec4(1.0f)), MaterialLibrary::Get("wood"),
                {0, 0, 0}, {-90, 0, 0});
    float angle = 0;
    vec3 at(0, 0, 0.45f);
    for (int i = 0; i < 3; ++i) {
        mk::AddPart(sickle, "Blade" + std::to_string(i), mk::Box({0.04f, 0.06f, 0.3f}, vec4(1.0f)),
                    MaterialLibrary::Get("steel"),
                    at + vec3(0.15f * std::sin(glm::radians(angle)), 0, 0.15f * std::cos(glm::radians(angle))),
                    {0, angle, 0});
        at += vec3(0.3f * std::sin(glm::radians(angle)), 0, 0.3f * std::cos(glm::radians(angle)));
        angle += 55;
    }
    eng::Object& tip = eng::CreateObject("SickleTip", &sickle.transform);
    tip.transform.localPosition = at;

    // The bag on his back: a sack open at the top with the honey inside ("Bag/Look/Honey").
    eng::Object& bagNode = eng::CreateObject("Bag", &model.transform);
    bagNode.transform.localPosition = {0, 1.12f, -0.42f};
    eng::Object& look = eng::CreateObject("Look", &bagNode.transform);
    std::vector<eng::vec2> pouch = {{0.0f, -0.36f}, {0.22f, -0.33f}, {0.33f, -0.2f}, {0.36f, 0.0f},
                                    {0.33f, 0.17f}, {0.27f, 0.27f}, {0.29f, 0.3f}};
    const vec4 rim = mk::Rgb(150, 100, 56);
    mk::AddPart(look, "Sack", mk::Lathe(pouch, 10, [rim](int band) { return band >= 5 ? rim : vec4(1.0f); }),
                MaterialLibrary::Get("bag_cloth"), {0, 0, 0}, {0, 0, 0}, {1.0f, 1.1f, 0.85f});
    mk::AddPart(look, "Honey", mk::Icosphere(0.27f, 1, vec4(1.0f)), MaterialLibrary::Get("honey"), {0, 0.06f, 0},
                {0, 0, 0}, {1.0f, 1.1f, 0.85f});
}

}  // namespace

std::vector<ModelRecipe> KeeperRecipes() {
    return {{"KeeperFigure", BuildKeeperFigure}};
}
