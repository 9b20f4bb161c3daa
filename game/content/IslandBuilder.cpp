// Islands from content/islands/*.json, as LoadContent read and checked them (balance/IslandData.h):
// the outline (a radius with a few lobes around a centre), the colours and sea colours, the base
// with its points, the places of the stations, the flower patches (count, tier, pinned model) and
// the scenery counts, and the flowers placed one by one (bonus and substitute flowers, and those of
// the flower brush). The builder turns each into a registered template whose root carries the
// Level.
//
// Layout convention: the keeper's base (and its start point) sits at the world origin, so a keeper
// placed by the scene at the origin starts in the base of whatever island is loaded.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "balance/IslandData.h"
#include "buildings/PlayerBase.h"
#include "content/GameContent.h"
#include "content/Navigation.h"
#include "content/PhysicsLayers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/Ui.h"
#include "island/Level.h"
#include "ui/OccluderFade.h"
#include "world/Flower.h"
#include "world/FlowersGenerator.h"
#include "world/Grass.h"
#include "world/MaterialLibrary.h"
#include "world/ZonePlate.h"

namespace content {
namespace {

using eng::vec2;
using eng::vec3;
using eng::vec4;
namespace mk = eng::ModelKit;

// ---- building ---------------------------------------------------------------------------------

vec3 OnGround(const IslandShape& s, vec2 p) {
    // The y of a plan point is the world's z, so (3, 5) becomes (3, height at 3,5, 5). The height
    // comes from the shape's formula, not from the built mesh.
    return {p.x, s.Height(p.x, p.y), p.y};
}

struct GroundMeshes {
    eng::MeshPtr meadow, shore;
    std::vector<vec3> positions;  // both together, for the ground collider and the navigation
    std::vector<uint32_t> indices;
};

// Samples the shape's height on a square grid that reaches 8 units past its extent and sorts the
// triangles into meadow and shore, which get separate materials. Cells are about 1.6 wide: with
// half = 20.5, 41 / 1.6 is cut to 25 cells and the step stretches to 1.64, so the grid still ends
// exactly at the border.
GroundMeshes BuildGround(const IslandData& d) {
    const IslandShape& s = d.shape;
    float half = s.Extent() + 8;
    int cells = int(half * 2 / 1.6f);
    float step = half * 2 / float(cells);
    eng::MeshBuilder meadow, shore;
    GroundMeshes out;
    // Seeded from the island's own seed, so building the island again gives the same shades.
    // Flowers and scenery seed their own generators, so changes here do not move them.
    std::mt19937 rng(uint32_t(d.seed) * 7919u);
    std::uniform_real_distribution<float> shade(0.9f, 1.0f);
    vec4 wet = d.sand * vec4(0.8f, 0.78f, 0.72f, 1.0f);
    auto corner = [&](int i, int k) {
        float x = s.center.x - half + float(i) * step, z = s.center.y - half + float(k) * step;
        return vec3(x, s.Height(x, z), z);
    };
    for (int k = 0; k < cells; ++k)
        for (int i = 0; i < cells; ++i) {
            vec3 a = corner(i, k), b = corner(i + 1, k), c = corner(i + 1, k + 1), e = corner(i, k + 1);
            for (auto tri : {std::array<vec3, 3>{a, e, c}, std::array<vec3, 3>{a, c, b}}) {
                // The middle decides the mesh and the colour of the whole triangle. A point one
                // unit below it is what the face must turn away from, so the ground faces up
                // whatever the corner order.
                vec3 mid = (tri[0] + tri[1] + tri[2]) / 3.0f;
                // Dropped only when even the highest corner is below -2.5; a triangle that reaches
                // above that stays whole, so the slope into the sea has no gaps.
                if (std::max({tri[0].y, tri[1].y, tri[2].y}) < -2.5f) continue;  // deep under the sea
                bool isMeadow = mid.y >= IslandShape::kLandHeight - 0.08f;
                // Meadow faces carry only a grey shade of 0.9 to 1, since their colour comes from
                // the island's meadow material. The shore is drawn with the plain white material,
                // so its sand colour must be in the vertices; at -0.15 and lower it takes the
                // darker wet tone.
                vec4 col = isMeadow ? vec4(vec3(shade(rng)), 1)
                                    : (mid.y > -0.15f ? d.sand * vec4(vec3(shade(rng)), 1) : wet);
                (isMeadow ? meadow : shore)
                    .TriangleFacingAway(tri[0], tri[1], tri[2], mid - vec3(0, 1, 0), col);
            }
        }
    out.meadow = meadow.Build(d.name + "_Meadow");
    out.shore = shore.Build(d.name + "_Shore");
    // The collider and the navigation take the built faces, which keep the render winding.
    for (const eng::MeshPtr& m : {out.meadow, out.shore}) {
        // Each mesh counts its indices from 0, so they are shifted by the positions already in the
        // list: after 300 meadow positions, shore index 2 becomes 302.
        uint32_t base = uint32_t(out.positions.size());
        out.positions.insert(out.positions.end(), m->positions.begin(), m->positions.end());
        for (uint32_t i : m->indices) out.indices.push_back(base + i);
    }
    return out;
}

// All tufts share one mesh. The cache holds it weakly, so it lives as long as something uses it
// and is built again on the next call after that.
eng::MeshPtr TuftMesh() {
    static std::weak_ptr<eng::Mesh> cache;
    if (auto m = cache.lock()) return m;
    std::vector<mk::Placed> blades;
    auto blade = mk::Cone(0.06f, 0.55f, 3, vec4(1.0f));
    blades.push_back({blade, mk::TRS({0, 0, 0}, {0, 0, 8})});
    blades.push_back({blade, mk::TRS({0.1f, 0, 0.05f}, {10, 40, -12}, {1, 0.8f, 1})});
    blades.push_back({blade, mk::TRS({-0.08f, 0, -0.06f}, {-12, 80, 6}, {1, 0.9f, 1})});
    auto m = mk::Merge(blades, "GrassTuft");
    cache = m;
    return m;
}

// Builds the base with its trigger zone, deck, posts, named points and sign, and stores it in the
// level. The PlayerBase component gets pointers to the point objects, which are children of the
// base and so leave with it.
void AddBase(eng::Object& root, Level& level, const IslandData& d) {
    const IslandShape& s = d.shape;
    eng::Object& base = eng::CreateObject("Base", &root.transform);
    base.transform.localPosition = OnGround(s, d.baseCenter);
    auto& pb = base.AddComponent<PlayerBase>();
    base.layer = kZoneLayer;
    auto& zone = base.AddComponent<eng::BoxCollider>();
    zone.SetTrigger(true);
    zone.SetSize({d.baseSize.x, 4, d.baseSize.y});
    // Half of the height of 4, so the zone stands on the base's ground and reaches 4 units up
    // instead of being half buried.
    zone.SetCenter({0, 2, 0});
    mk::AddPart(base, "Deck", mk::Box({d.baseSize.x, 0.12f, d.baseSize.y}, mk::Rgb(196, 150, 96)),
                MaterialLibrary::Get("white"), {0, 0.02f, 0});
    // Fence posts around the deck, open toward the island.
    auto post = mk::Box({0.18f, 0.8f, 0.18f}, mk::Rgb(150, 105, 60));
    // Posts stand every 2 units along the edge at -z only. The extra 0.01 keeps the last post when
    // the width divides evenly: a width of 8 gives posts at -4, -2, 0, 2 and 4.
    for (float x = -d.baseSize.x / 2; x <= d.baseSize.x / 2 + 0.01f; x += 2)
        mk::AddPart(base, "Post", post, MaterialLibrary::Get("white"), {x, 0.4f, -d.baseSize.y / 2});
    auto point = [&](const char* name, vec2 p) {
        eng::Object& o = eng::CreateObject(name, &base.transform);
        // Set as a world position because the data gives the points in island coordinates; as a
        // local position the base's offset would be added a second time. It matches the ground
        // while the island root is at the origin.
        o.transform.SetPosition(OnGround(s, p));
        return &o;
    };
    pb.startPoint = point("StartPoint", d.start);
    pb.teleportPoint = point("TeleportPoint", d.teleport);
    pb.cameraViewPoint = point("CameraViewPoint", d.view);
    level.playerBase = &pb;

    // The island's name plate on a signpost at the base's edge.
    eng::Object& sign = eng::CreateObject("ZonePlate", &base.transform);
    sign.transform.localPosition = {d.baseSize.x / 2 - 1, 0, -d.baseSize.y / 2 + 0.6f};
    mk::AddPart(sign, "Pole", mk::Box({0.14f, 2.2f, 0.14f}, mk::Rgb(150, 105, 60)),
                MaterialLibrary::Get("white"), {0, 1.1f, 0});
    mk::AddPart(sign, "Board", mk::Box({2.4f, 0.8f, 0.1f}, mk::Rgb(222, 184, 120)),
                MaterialLibrary::Get("white"), {0, 2.3f, 0});
    eng::Canvas& canvas = eng::ui::CreateCanvas("PlateCanvas", eng::RenderMode::WorldSpace);
    canvas.object().transform.SetParent(&sign.transform, false);
    // The board is 0.1 thick, so its face is at -0.05; the text sits 0.02 in front of it and does
    // not flicker against the wood.
    canvas.object().transform.localPosition = {0, 2.3f, -0.07f};
    // At this scale the 240 by 80 canvas measures 2.4 by 0.8, just the size of the board. Change
    // the two together.
    canvas.object().transform.localScale = vec3(0.01f);
    canvas.rectTransform()->sizeDelta = {240, 80};
    eng::Text& text = eng::ui::CreateText("Text", canvas.object().transform, "", 44, {240, 80});
    text.alignment = eng::TextAnchor::MiddleCenter;
    text.color = mk::Rgb(90, 55, 25);
    sign.AddComponent<ZonePlate>().levelText = &text;
}

// Makes one named, empty object for each place of the data, standing on the ground at its point.
void AddPlaces(eng::Object& root, const IslandData& d) {
    eng::Object& places = eng::CreateObject("Places", &root.transform);
    for (auto& [name, p] : d.places) {
        eng::Object& o = eng::CreateObject(name, &places.transform);
        o.transform.SetPosition(OnGround(d.shape, p));
        // The dock's jetty runs straight out to sea.
        if (name == "BoatsDock") {
            vec2 out = d.shape.Seaward(p.x, p.y);
            o.transform.SetRotation(eng::LookRotation(vec3(out.x, 0, out.y)));
        }
    }
}

// Tells whether a point keeps clear of the base and the places. The margin widens only the base's
// rectangle: with a base of 8 by 6 and a margin of 2, points less than 6 away in x and less than 5
// in z are refused. Places keep a fixed circle of 4.5. The shore is not looked at, so callers test
// it themselves.
bool Free(const IslandData& d, vec2 p, float margin) {
    vec2 rel = p - d.baseCenter;
    if (std::fabs(rel.x) < d.baseSize.x / 2 + margin && std::fabs(rel.y) < d.baseSize.y / 2 + margin)
        return false;
    for (auto& [name, q] : d.places)
        if (glm::distance(p, q) < 4.5f) return false;
    return true;
}

// The flowers placed one by one, and the island's flower brush, which takes back the ones it
// planted; then the patches, which grow around them (a bonus flower keeps its room).
std::vector<vec2> AddPlacedFlowers(eng::Object& root, const IslandData& d) {
    eng::Object& node = eng::CreateObject(kPlacedFlowersNode, &root.transform);
    // The brush moves about the island on its own object; what it plants stands under `node`.
    auto& brush = eng::CreateObject(kFlowerBrushNode, &root.transform).AddComponent<FlowersGenerator>();
    brush.parent = &node;
    std::vector<vec2> taken;
    for (const IslandFlowerData& placed : d.flowers) {
        eng::Object* o =
            eng::Instantiate(placed.flowerTemplate, OnGround(d.shape, placed.at), eng::Identity(), &node.transform);
        // An entry whose template gives no object or no Flower is skipped, and its spot is not
        // reported as taken, so patch flowers may grow there.
        Flower* f = o ? o->GetComponent<Flower>() : nullptr;
        if (!f) continue;
        f->tier = placed.tier;
        f->customIndexForModel = placed.pinned;
        if (placed.brush) brush.generatedFlowers.push_back(f);
        taken.push_back(placed.at);
    }
    return taken;
}

// Fills each patch by trying random points and keeping those that fit. Flowers placed one by one
// go in first, because the patch flowers have to make room for them and not the other way round.
void AddFlowers(eng::Object& root, const IslandData& d) {
    std::vector<vec2> placed = AddPlacedFlowers(root, d);
    // The list goes on growing with patch flowers; entries below this index are the ones placed
    // one by one and keep the wider distance. A point 2.5 away from such a flower is refused,
    // while 2.5 from a patch flower is accepted.
    const size_t byHand = placed.size();
    eng::Object& field = eng::CreateObject("Flowers", &root.transform);
    std::mt19937 rng(uint32_t(d.seed) * 104729u + 17u);
    std::uniform_real_distribution<float> unit(0, 1);
    auto crowded = [&](vec2 p) {
        for (size_t i = 0; i < placed.size(); ++i)
            if (glm::distance(p, placed[i]) < (i < byHand ? 2.8f : 2.1f)) return true;
        return false;
    };
    for (const IslandPatchData& patch : d.patches) {
        int made = 0;
        // At most 40 tries per wanted flower, so 10 flowers get 400. A patch that is too small or
        // too crowded ends with fewer flowers instead of looping for ever.
        for (int attempt = 0; attempt < patch.count * 40 && made < patch.count; ++attempt) {
            // The square root spreads the points evenly over the disc; without it they would crowd
            // at the centre. A draw of 0.25 lands at half the radius, which encloses a quarter of
            // the area.
            float a = unit(rng) * 6.2831853f, r = std::sqrt(unit(rng)) * patch.radius;
            vec2 p = patch.center + vec2(std::cos(a), std::sin(a)) * r;
            if (d.shape.ShoreDistance(p.x, p.y) < 3.5f || !Free(d, p, 1.5f) || crowded(p)) continue;
            eng::Object* o =
                eng::Instantiate(kFlowerTemplate, OnGround(d.shape, p), eng::Identity(), &field.transform);
            // Leaves the whole method, as every remaining flower would use the same template.
            if (!o) return;
            Flower* f = o->GetComponent<Flower>();
            f->tier = patch.tier;
            f->customIndexForModel = patch.pinned;
            placed.push_back(p);
            ++made;
        }
    }
}

// Scatters grass, then trees, then rocks, all from one generator. The order and the number of
// draws matter: changing the grass count also moves the trees and rocks of that island. Pieces are
// not kept apart from each other or from flowers.
void AddScenery(eng::Object& root, const IslandData& d) {
    std::mt19937 rng(uint32_t(d.seed) * 31337u + 5u);
    std::uniform_real_distribution<float> unit(0, 1);
    const IslandShape& s = d.shape;
    float extent = s.Extent();
    // Draws points in the square around the island until one lies within the given band of
    // distances from the shore and is free. Distances grow inland. After 200 misses it returns
    // nothing, and the callers then stop placing that kind.
    auto randomPoint = [&](float minShore, float maxShore) {
        for (int i = 0; i < 200; ++i) {
            vec2 p = s.center + vec2(unit(rng) * 2 - 1, unit(rng) * 2 - 1) * extent;
            float sd = s.ShoreDistance(p.x, p.y);
            if (sd >= minShore && sd <= maxShore && Free(d, p, 2)) return std::optional<vec2>(p);
        }
        return std::optional<vec2>();
    };
    eng::Object& scenery = eng::CreateObject("Scenery", &root.transform);
    auto grassMat = MaterialLibrary::Get("grass_tuft");
    for (int i = 0; i < d.grass; ++i) {
        // The huge upper limit means no limit: grass grows anywhere at least 3 units inland.
        auto p = randomPoint(3, 1e9f);
        if (!p) break;
        eng::Object& tuft = mk::AddPart(scenery, "Grass", TuftMesh(), grassMat, OnGround(s, *p),
                                        {0, unit(rng) * 360, 0}, vec3(0.8f + unit(rng) * 0.6f));
        tuft.GetComponent<eng::MeshRenderer>()->castShadows = false;
        tuft.layer = kGrassLayer;
        auto& box = tuft.AddComponent<eng::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({0.7f, 1, 0.7f});
        box.SetCenter({0, 0.5f, 0});
        tuft.AddComponent<Grass>();
    }
    auto trunk = mk::Cylinder(0.18f, 0.13f, 1.6f, 6, mk::Rgb(130, 90, 55));
    auto crown = mk::Icosphere(1.1f, 0, vec4(1.0f));
    auto treeMat = eng::Material::Create("Lit", d.trees);
    for (int i = 0; i < d.treeCount; ++i) {
        // The upper limit of 9 keeps trees in a belt along the coast and leaves the middle of a
        // large island open.
        auto p = randomPoint(2.5f, 9);
        if (!p) break;
        eng::Object& tree = eng::CreateObject("Tree", &scenery.transform);
        tree.transform.localPosition = OnGround(s, *p);
        // Scales the whole tree by 0.9 to 1.6, so trunk and crown keep their proportions.
        tree.transform.localScale = vec3(0.9f + unit(rng) * 0.7f);
        mk::AddPart(tree, "Trunk", trunk, MaterialLibrary::Get("white"));
        mk::AddPart(tree, "Crown", crown, treeMat, {0, 2.2f, 0}, {0, unit(rng) * 360, 0}, {1, 1.2f, 1});
        // The keeper shows through a tree between him and the camera.
        auto& fade = tree.AddComponent<OccluderFade>();
        fade.centre = {0, 1.8f, 0};
        fade.radius = 1.5f;
    }
    auto rock = mk::Icosphere(0.7f, 0, vec4(1.0f));
    auto rockMat = eng::Material::Create("Lit", d.rock);
    for (int i = 0; i < d.rockCount; ++i) {
        auto p = randomPoint(0.5f, 6);
        if (!p) break;
        // Sunk by 0.2 so that a tilted rock does not show a gap beneath it on sloping ground.
        mk::AddPart(scenery, "Rock", rock, rockMat, OnGround(s, *p) - vec3(0, 0.2f, 0),
                    {unit(rng) * 40, unit(rng) * 360, 0},
                    {1 + unit(rng), 0.6f + unit(rng) * 0.5f, 1 + unit(rng)});
    }
}

// Builds the whole island under the template's root. The Level component comes first because the
// later steps fill it in: the meadow and sea renderers, then the base.
void BuildIsland(eng::Object& root, const IslandData& d) {
    Level& level = d.bonus ? root.AddComponent<BonusLevel>() : root.AddComponent<Level>();
    level.difficult = d.difficult;
    level.waterColors.colors = d.waterColors;

    GroundMeshes ground = BuildGround(d);
    eng::Object& groundNode = eng::CreateObject("Ground", &root.transform);
    eng::Object& meadow =
        mk::AddPart(groundNode, "Meadow", ground.meadow, MaterialLibrary::Get("meadow_" + d.name));
    mk::AddPart(groundNode, "Shore", ground.shore, MaterialLibrary::Get("white"));
    level.polyShapes.push_back(meadow.GetComponent<eng::MeshRenderer>());
    auto& col = groundNode.AddComponent<eng::MeshCollider>();
    // The collider and the navigation get the same triangles, so where the keeper can walk matches
    // the ground that things land on.
    col.SetMesh(ground.positions, ground.indices);
    AttachNavigation(root, d.name, ground.positions, ground.indices);

    const IslandShape& s = d.shape;
    eng::Object& sea = mk::AddPart(
        root, "Sea",
        mk::Sea(
            s.Extent() * 2 + 260, 110, [&s](float x, float z) { return -s.ShoreDistance(x, z) + 1.6f; }, 28),
        MaterialLibrary::Get("sea"), {s.center.x, 0, s.center.y});
    sea.GetComponent<eng::MeshRenderer>()->castShadows = false;
    level.seaRenderer = sea.GetComponent<eng::MeshRenderer>();
    // A floor under the sea: pieces flung off the island come to rest there (and still fly to the
    // keeper later) instead of falling for ever.
    eng::Object& floor = eng::CreateObject("SeaFloor", &root.transform);
    floor.transform.localPosition = {s.center.x, -4.5f, s.center.y};
    // One unit thick around -4.5, so its top is at -4, below the -2.5 at which the ground mesh is
    // cut off. It is as wide as the sea.
    floor.AddComponent<eng::BoxCollider>().SetSize({s.Extent() * 2 + 260, 1, s.Extent() * 2 + 260});

    AddBase(root, level, d);
    AddPlaces(root, d);
    AddScenery(root, d);
    AddFlowers(root, d);
}

}  // namespace

IslandShape GroundShape(const IslandData& island) {
    // The ground around the base is kept flat; the sea and the heights follow the shape.
    IslandShape s = island.shape;
    s.flattenCenter = island.baseCenter;
    // Half the base's diagonal plus 2, so the flat circle holds the corners too: a base of 8 by 6
    // has a diagonal of 10 and gets a radius of 7.
    s.flattenRadius = glm::length(island.baseSize) / 2 + 2;
    return s;
}

IslandList RegisterIslands(const std::vector<IslandData>& islands) {
    IslandList list;
    for (const IslandData& island : islands) {
        // The template's builder shares ownership of this copy, so it can run long after the
        // caller's vector has changed or gone.
        auto def = std::make_shared<IslandData>(island);
        // The flattened shape replaces the plain one in the copy, so the mesh and everything set
        // on the ground read the same heights.
        def->shape = GroundShape(island);
        // BuildIsland asks for the material by this same name, so the two spellings must stay
        // alike.
        MaterialLibrary::GetOrCreate("meadow_" + def->name, def->meadow);
        eng::Templates::Register(def->name, [def](eng::Object& root) { BuildIsland(root, *def); });
        (def->bonus ? list.bonus : list.regular).push_back(def->name);
    }
    return list;
}

}  // namespace content
