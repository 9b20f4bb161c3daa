// The flower models as the model kit made them: a stem with leaves, a centre and a ring of petals
// (one or two rings), each grade with its own silhouette. The game finds "Body", "Centre" and
// "Petal<i>" by name.
#include <array>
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

void BuildFlowerLook(eng::Object& root, const FlowerStyle& s) {
    mk::AddPart(root, "Body", StemMesh(s.stem), MaterialLibrary::Get("leaf_default"));
    mk::AddPart(root, "Centre", mk::Icosphere(s.centre, 1, s.centreColor), MaterialLibrary::Get("white"),
                {0, s.stem + 0.05f, 0}, {0, 0, 0}, {1, 0.7f, 1});
    auto petal = PetalMesh(s.length, s.width);
    for (int i = 0; i < s.petals; ++i) {
        bool inner = s.twoRings && i % 2 == 1;
        float yaw = 360.0f * float(i) / float(s.petals);
        float tilt = inner ? s.tilt + 22 : s.tilt;
        float scale = inner ? 0.78f : 1.0f;
        float rad = glm::radians(yaw);
        vec3 at(std::sin(rad) * s.centre * 0.6f, s.stem + (inner ? 0.1f : 0.0f), std::cos(rad) * s.centre * 0.6f);
        mk::AddPart(root, "Petal" + std::to_string(i), petal, MaterialLibrary::Get("petal_default"), at,
                    {-tilt, yaw, 0}, vec3(scale));
    }
}

}  // namespace

std::vector<ModelRecipe> FlowerRecipes() {
    std::vector<ModelRecipe> out;
    for (const FlowerStyle& s : kStyles)
        out.push_back({std::string(s.name) + "Look", [&s](eng::Object& root) { BuildFlowerLook(root, s); }});
    return out;
}
