// The booster pickups' orbs and the teleport artifact's rune stone, as the model kit made them.
#include "app/tools/ModelBuilders.h"
#include "engine/core/Object.h"
#include "engine/render/ModelKit.h"

namespace {

using namespace eng;
using namespace eng::ModelKit;

const vec4 kSpeedBlue = Rgb(70, 170, 240);
const vec4 kPowerRed = Rgb(235, 80, 60);
const vec4 kRune = Rgb(150, 90, 230);

MaterialPtr VertexLit() {
    return Material::Create("Lit", vec4(1.0f));
}

// A glossy orb in the booster's colour with its sign on the front: a bolt for speed, a fist for power.
void SpeedOrb(Object& root) {
    AddPart(root, "Orb", Icosphere(0.45f, 2, kSpeedBlue), VertexLit());
    AddPart(root, "Bolt", Box({0.12f, 0.7f, 0.12f}, Rgb(255, 230, 80)), VertexLit(), {0, 0, 0.45f}, {0, 0, 25});
}
void PowerOrb(Object& root) {
    AddPart(root, "Orb", Icosphere(0.45f, 2, kPowerRed), VertexLit());
    AddPart(root, "Fist", Box({0.35f, 0.35f, 0.35f}, Rgb(255, 200, 120)), VertexLit(), {0, 0, 0.45f});
}
void RuneStone(Object& root) {
    AddPart(root, "Stone", Cylinder(0.6f, 0.4f, 1.6f, 6, Rgb(120, 120, 140)), VertexLit());
    AddPart(root, "Rune", Icosphere(0.35f, 1, kRune), VertexLit(), {0, 2.0f, 0});
}

}  // namespace

std::vector<ModelRecipe> BoosterRecipes() {
    return {{"BoosterSpeedOrb", SpeedOrb}, {"BoosterPowerOrb", PowerOrb}, {"TeleportRuneStone", RuneStone}};
}
