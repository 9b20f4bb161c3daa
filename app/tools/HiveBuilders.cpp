/*
 * Builds three wild hive models from simple coloured shapes, each a base with the same comb on it
 * at its own scale. HiveRecipes pairs each model's name with its build function, which the
 * exporter runs on a new root object before writing the .glb file.
 */
#include "app/tools/ModelBuilders.h"

#include "engine/core/Object.h"
#include "engine/render/ModelKit.h"

namespace {

using namespace eng;
using namespace eng::ModelKit;

MaterialPtr VertexLit() { return Material::Create("Lit", vec4(1)); }

// A hanging comb: stacked rings of honey colour, narrowing to the top, with a dark entrance.
void AddComb(Object& root, vec3 at, float scale) {
    const vec4 honey = Rgb(240, 180, 55), ring = Rgb(205, 140, 40);
    float y = 0;
    for (int i = 0; i < 4; ++i) {
        // At scale 1 the radii are 0.75, 0.63, 0.51 and 0.39.
        float r = (0.75f - i * 0.12f) * scale;
        AddPart(root, "Comb" + std::to_string(i), Cylinder(r, r * 0.92f, 0.32f * scale, 9, i % 2 ? ring : honey),
                VertexLit(), at + vec3(0, y, 0));
        // Rings 0.32 tall rise by 0.3, so each overlaps the next by 0.02 and no gap shows.
        y += 0.3f * scale;
    }
    AddPart(root, "Entrance", Disc(0.16f * scale, 8, Rgb(60, 35, 20)), VertexLit(),
            at + vec3(0, 0.35f * scale, 0.68f * scale), vec3(-90, 0, 0));
}

void BuildStump(Object& root) {
    AddPart(root, "Stump", Cylinder(1.0f, 0.85f, 1.3f, 9, Rgb(130, 88, 50)), VertexLit());
    // Lifted 0.01 above the stump's 1.3 height so the two flat faces do not flicker.
    AddPart(root, "Top", Disc(0.86f, 9, Rgb(205, 170, 120)), VertexLit(), {0, 1.31f, 0});
    AddComb(root, {0, 1.32f, 0}, 0.9f);
}

void BuildHollowLog(Object& root) {
    // The turn lays the cylinder along x; starting at -1.5, its length of 3 is centred on the
    // root.
    AddPart(root, "Log", Cylinder(0.75f, 0.75f, 3.0f, 9, Rgb(120, 80, 46)), VertexLit(), {-1.5f, 0.7f, 0},
            {0, 0, -90});
    AddPart(root, "Moss", Icosphere(0.5f, 0, Rgb(90, 160, 70)), VertexLit(), {0.8f, 1.35f, 0.2f}, {},
            {1.4f, 0.5f, 1.0f});
    AddComb(root, {0.2f, 1.3f, 0}, 0.7f);
}

void BuildRockNest(Object& root) {
    AddPart(root, "Rock", Icosphere(1.1f, 0, Rgb(150, 150, 160)), VertexLit(), {0, 0.6f, 0}, {}, {1.3f, 0.8f, 1.1f});
    AddPart(root, "Pebble", Icosphere(0.45f, 0, Rgb(120, 122, 135)), VertexLit(), {1.1f, 0.25f, 0.5f});
    AddComb(root, {0, 1.2f, 0}, 0.8f);
}

}  // namespace

std::vector<ModelRecipe> HiveRecipes() {
    return {{"WildHiveStump", BuildStump}, {"WildHiveHollowLog", BuildHollowLog}, {"WildHiveRockNest", BuildRockNest}};
}
