// The bonus chests' two looks as the model kit made them: the intact chest, and the broken one laid
// out closed (walls on pivots at their bottom edges, the lid, the coins on the floor) for the opening
// clip to throw open.
#include <cmath>

#include "app/tools/ModelBuilders.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/ModelKit.h"
#include "world/MaterialLibrary.h"

namespace {

using eng::vec3;
using eng::vec4;
using eng::ModelKit::Rgb;
namespace mk = eng::ModelKit;

struct ChestLook {
    vec3 size;  // width, height of the walls, depth
    vec4 wood, band, lining;
};
const ChestLook kWooden{{1.4f, 0.8f, 1.0f}, Rgb(176, 118, 62), Rgb(206, 212, 222), Rgb(120, 30, 40)};
const ChestLook kRoyal{{1.7f, 0.95f, 1.2f}, Rgb(142, 84, 214), Rgb(255, 200, 60), Rgb(60, 30, 110)};
const vec4 kCoin = Rgb(255, 204, 48);
constexpr float kLidHeight = 0.35f, kWall = 0.12f;

eng::Object& Part(eng::Object& parent, const char* name, vec3 size, vec4 color, vec3 at, vec3 euler = vec3(0)) {
    return mk::AddPart(parent, name, mk::Box(size, color), MaterialLibrary::Get("white"), at, euler);
}

// A wall that falls outward from its bottom edge: a pivot at the edge, the board above it.
eng::Object& Wall(eng::Object& parent, const char* name, vec3 edge, vec3 board, vec4 color, vec4 band) {
    eng::Object& pivot = eng::CreateObject(name, &parent.transform);
    pivot.transform.localPosition = edge;
    Part(pivot, "Board", board, color, {0, board.y / 2, 0});
    Part(pivot, "Band", {board.x * 1.02f + 0.02f, 0.1f, board.z * 1.3f + 0.02f}, band, {0, board.y * 0.75f, 0});
    return pivot;
}

void BuildIntact(eng::Object& parent, const ChestLook& l) {
    vec3 s = l.size;
    Part(parent, "Body", s, l.wood, {0, s.y / 2, 0});
    for (float x : {-s.x * 0.32f, s.x * 0.32f})
        Part(parent, "Band", {0.12f, s.y + 0.02f, s.z + 0.04f}, l.band, {x, s.y / 2, 0});
    Part(parent, "Lid", {s.x + 0.06f, kLidHeight, s.z + 0.06f}, l.wood * vec4(0.92f, 0.92f, 0.92f, 1),
         {0, s.y + kLidHeight / 2, 0});
    for (float x : {-s.x * 0.32f, s.x * 0.32f})
        Part(parent, "LidBand", {0.13f, kLidHeight + 0.03f, s.z + 0.1f}, l.band, {x, s.y + kLidHeight / 2, 0});
    Part(parent, "Lock", {0.26f, 0.3f, 0.08f}, l.band, {0, s.y - 0.02f, s.z / 2 + 0.05f});
}

// The broken look, laid out closed: the opening clip throws its walls and lid open.
void BuildBroken(eng::Object& parent, const ChestLook& l) {
    vec3 s = l.size;
    Part(parent, "Floor", {s.x, kWall, s.z}, l.lining, {0, kWall / 2, 0});
    Wall(parent, "Front", {0, 0, s.z / 2}, {s.x, s.y, kWall}, l.wood, l.band);
    Wall(parent, "Back", {0, 0, -s.z / 2}, {s.x, s.y, kWall}, l.wood, l.band);
    Wall(parent, "Left", {-s.x / 2, 0, 0}, {kWall, s.y, s.z}, l.wood, l.band);
    Wall(parent, "Right", {s.x / 2, 0, 0}, {kWall, s.y, s.z}, l.wood, l.band);
    eng::Object& lid = eng::CreateObject("Lid", &parent.transform);
    lid.transform.localPosition = {0, s.y, 0};
    Part(lid, "Board", {s.x + 0.06f, kLidHeight, s.z + 0.06f}, l.wood, {0, kLidHeight / 2, 0});
    // The coins it held, a low heap on the floor.
    eng::Object& heap = eng::CreateObject("Coins", &parent.transform);
    auto coin = mk::Cylinder(0.16f, 0.16f, 0.05f, 8, kCoin);
    for (int i = 0; i < 14; ++i) {
        float a = float(i) * 2.4f, r = 0.08f + 0.05f * float(i % 5);
        mk::AddPart(heap, "Coin", coin, MaterialLibrary::Get("white"),
                    {std::cos(a) * r * s.x, kWall + 0.03f * float(i % 4), std::sin(a) * r * s.z},
                    {float(i * 23 % 30) - 15, 0, float(i * 17 % 30) - 15});
    }
    mk::AddPart(heap, "Heap", mk::Icosphere(0.4f, 0, kCoin), MaterialLibrary::Get("white"), {0, kWall, 0}, {},
                {s.x * 0.7f, 0.35f, s.z * 0.7f});
}

}  // namespace

std::vector<ModelRecipe> ChestRecipes() {
    return {{"ChestWoodenIntact", [](eng::Object& r) { BuildIntact(r, kWooden); }},
            {"ChestWoodenBroken", [](eng::Object& r) { BuildBroken(r, kWooden); }},
            {"ChestRoyalIntact", [](eng::Object& r) { BuildIntact(r, kRoyal); }},
            {"ChestRoyalBroken", [](eng::Object& r) { BuildBroken(r, kRoyal); }}};
}
