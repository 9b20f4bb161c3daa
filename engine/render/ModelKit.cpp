/*
 * Computes the corners of simple shapes and turns them into meshes shared through MeshPool. Apart
 * from Sea, which fills its own lists, each shape feeds triangles to a MeshBuilder, mostly through
 * TriangleFacingAway, so the shape code need not track winding. Build comes last: it closes the
 * sub-mesh ranges, asks the pool for an equal mesh and makes a new one only on a miss, leaving the
 * builder empty for another shape. Two stores live per thread: emptied builder storage, and weak
 * references to icospheres by recipe. Merge bakes finished meshes into one, while AddPart hangs a
 * mesh in the object tree.
 */
#include "engine/render/ModelKit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/MeshPool.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
namespace {
constexpr float kTau = 6.28318530718f;
// The cross product points to the side from which a, b, c run clockwise: (0,0,0), (0,0,1), (1,0,0)
// gives (0,1,0). Its length is twice the area, so a triangle with no area gets the up vector
// instead of a division by zero.
vec3 FaceNormal(vec3 a, vec3 b, vec3 c) {
    vec3 n = glm::cross(b - a, c - a);
    float l = glm::length(n);
    return l > 1e-12f ? n / l : vec3(0, 1, 0);
}
}  // namespace

namespace {
// Collecting storage handed from builder to builder (a few, for builders inside builders); one
// that grew past a model's size is let go rather than kept for the next.
constexpr size_t kKeptVertices = 1 << 14;
constexpr size_t kKeptSpares = 4;
// One list per thread, so builders on different threads never touch the same storage and no lock
// is needed.
thread_local std::vector<Mesh> spares;

// Capacity, not size: the lists are empty after Build, and what matters is the memory they still
// hold. The positions stand for the other lists.
size_t Held(const Mesh& m) {
    return m.positions.capacity();
}
}  // namespace

// Takes the spare handed back last. The destructor emptied it before storing it, so the builder
// starts with no triangles but with room already allocated.
MeshBuilder::MeshBuilder() {
    if (!spares.empty()) {
        mesh_ = std::move(spares.back());
        spares.pop_back();
    }
}

// Storage is kept only if there is some, it is no larger than kKeptVertices and this thread has
// fewer than kKeptSpares. After Build made a new mesh the capacity is zero, so nothing is stored.
// Triangles collected but never built are dropped here, or they would turn up in the next
// builder's shape.
MeshBuilder::~MeshBuilder() {
    if (Held(mesh_) == 0 || Held(mesh_) > kKeptVertices || spares.size() >= kKeptSpares) return;
    mesh_.positions.clear();
    mesh_.normals.clear();
    mesh_.colors.clear();
    mesh_.uvs.clear();
    mesh_.indices.clear();
    mesh_.subMeshes.clear();
    mesh_.name.clear();
    spares.push_back(std::move(mesh_));
}

// Adds three new vertices even where a corner already exists, because each carries this face's
// normal. Indices therefore run on in threes: the second triangle of a builder gets 3, 4, 5.
void MeshBuilder::Triangle(vec3 a, vec3 b, vec3 c, vec4 color, vec2 uvA, vec2 uvB, vec2 uvC) {
    vec3 n = FaceNormal(a, b, c);
    uint32_t base = uint32_t(mesh_.positions.size());
    for (auto [p, uv] : {std::pair{a, uvA}, std::pair{b, uvB}, std::pair{c, uvC}}) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(n);
        mesh_.colors.push_back(color);
        mesh_.uvs.push_back(uv);
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::TriangleFacingAway(vec3 a, vec3 b, vec3 c, vec3 inside, vec4 color, vec2 uvA, vec2 uvB,
                                     vec2 uvC) {
    // Only the sign of the dot product counts, so the normal is left unnormalised. When it points
    // back towards `inside`, b and c swap together with their uvs, so each corner keeps its own.
    // `inside` must lie off the triangle's plane: at a dot product of zero the order given stands.
    vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0)
        Triangle(a, c, b, color, uvA, uvC, uvB);
    else
        Triangle(a, b, c, color, uvA, uvB, uvC);
}

// Split along a-c into two triangles with their own normals, so four corners not in one plane show
// a crease there. All uvs are left at zero.
void MeshBuilder::Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec4 color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

// Only triangles are taken over: the source's own sub-mesh ranges are ignored and everything lands
// in the range being collected now.
void MeshBuilder::Append(const Mesh& src, const mat4& m, vec4 tint) {
    // Kit meshes come with every list filled; only a hand-made one needs a completed copy.
    size_t n = src.positions.size();
    bool complete = src.normals.size() == n && src.colors.size() == n && src.uvs.size() == n;
    Mesh filled;
    if (!complete) {
        filled = src;
        filled.CompleteAttributes();
    }
    const Mesh& copy = complete ? src : filled;
    // Normals need the inverse transpose to stay perpendicular to their faces when the scale
    // differs by axis; `m` must therefore be invertible, with no axis scaled to zero. The w of 0
    // and the cut to vec3 keep the translation out.
    mat4 normalM = glm::transpose(glm::inverse(m));
    // A negative determinant, such as a scale of -1 in x alone, turns clockwise triangles
    // anticlockwise. Swapping two indices below turns the fronts outward again.
    bool mirrored = glm::determinant(glm::mat3(m)) < 0;
    uint32_t base = uint32_t(mesh_.positions.size());
    for (size_t i = 0; i < copy.positions.size(); ++i) {
        mesh_.positions.push_back(vec3(m * vec4(copy.positions[i], 1.0f)));
        mesh_.normals.push_back(glm::normalize(vec3(normalM * vec4(copy.normals[i], 0.0f))));
        mesh_.colors.push_back(copy.colors[i] * tint);
        mesh_.uvs.push_back(copy.uvs[i]);
    }
    for (size_t i = 0; i + 2 < copy.indices.size(); i += 3) {
        uint32_t a = base + copy.indices[i], b = base + copy.indices[i + 1], c = base + copy.indices[i + 2];
        if (mirrored) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
}

// Closes the range collected so far rather than opening one. With 12 triangles in, the call
// records {0, 36}; after 4 more, Build records {36, 12}. A call before the first triangle records
// an empty range, which keeps its place in the list.
void MeshBuilder::NextSubMesh() {
    uint32_t start = subs_.empty() ? 0 : subs_.back().indexStart + subs_.back().indexCount;
    subs_.push_back({start, uint32_t(mesh_.indices.size()) - start});
}

MeshPtr MeshBuilder::Build(std::string name) {
    if (!subs_.empty()) NextSubMesh();  // close the last range
    // Stays empty if NextSubMesh was never called, so a mesh with a single material carries no
    // ranges.
    mesh_.subMeshes = subs_;
    // Drop an empty trailing range left by a NextSubMesh() at the very end.
    if (!mesh_.subMeshes.empty() && mesh_.subMeshes.back().indexCount == 0) mesh_.subMeshes.pop_back();
    mesh_.name = std::move(name);
    // Cleared before the pool lookup, so both ways out leave no ranges behind for the next shape.
    subs_.clear();
    if (MeshPtr known = MeshPool::Find(mesh_)) {
        mesh_.positions.clear();  // the storage stays for the next shape
        mesh_.normals.clear();
        mesh_.colors.clear();
        mesh_.uvs.clear();
        mesh_.indices.clear();
        mesh_.subMeshes.clear();
        return known;
    }
    // A new shape: the mesh takes the collected lists as they are (its own id, from the copy).
    auto m = std::make_shared<Mesh>(mesh_.name);
    m->positions = std::move(mesh_.positions);
    m->normals = std::move(mesh_.normals);
    m->colors = std::move(mesh_.colors);
    m->uvs = std::move(mesh_.uvs);
    m->indices = std::move(mesh_.indices);
    m->subMeshes = std::move(mesh_.subMeshes);
    m->MarkChanged();
    // A fresh Mesh replaces the moved-from lists, whose state is not something to build on.
    mesh_ = Mesh();
    return MeshPool::Share(std::move(m));
}

namespace ModelKit {

namespace {
// Icospheres made so far by their recipe: subdividing takes a map and lists, so one asked for
// again (a leaf, a flower's centre) is handed back without being made anew.
struct SphereRecipe {
    float radius;
    int subdivisions;
    vec4 color;
    // Floats are compared exactly, so a radius that differs in its last bit is another recipe;
    // that costs a rebuild, not a wrong sphere. Subdivisions are compared as asked for: 4 and 7
    // make the same sphere but take two entries.
    bool operator==(const SphereRecipe& o) const {
        return radius == o.radius && subdivisions == o.subdivisions && color == o.color;
    }
};
// Weak references, so this list never keeps a sphere alive that nothing else uses.
thread_local std::vector<std::pair<SphereRecipe, std::weak_ptr<Mesh>>> spheres;
MeshPtr MakeIcosphere(float radius, int subdivisions, vec4 color);
}  // namespace

MeshPtr Icosphere(float radius, int subdivisions, vec4 color) {
    const SphereRecipe recipe{radius, subdivisions, color};
    std::pair<SphereRecipe, std::weak_ptr<Mesh>>* free = nullptr;
    for (auto& entry : spheres) {
        if (entry.first == recipe)
            if (MeshPtr known = entry.second.lock()) return known;
        // An expired entry is reused, which keeps the list from growing with every recipe ever
        // asked for. The pointer stays valid only while nothing adds to `spheres`, so
        // MakeIcosphere must not call Icosphere.
        if (entry.second.expired()) free = &entry;
    }
    MeshPtr made = MakeIcosphere(radius, subdivisions, color);
    if (free)
        *free = {recipe, made};
    else
        spheres.push_back({recipe, made});
    return made;
}

namespace {
MeshPtr MakeIcosphere(float radius, int subdivisions, vec4 color) {
    // The golden ratio: (±1, ±t, 0) and its two rotations through the axes are the twelve corners
    // of a regular icosahedron, brought to unit length below.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : v) p = glm::normalize(p);
    std::vector<glm::uvec3> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                 {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                 {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                 {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Each pass turns one face into four: 20, 80, 320, 1280, and 5120 at the cap of 4.
    for (int s = 0; s < std::clamp(subdivisions, 0, 4); ++s) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        auto midpoint = [&](uint32_t a, uint32_t b) {
            // The smaller index goes first, so the two faces sharing an edge find the same
            // midpoint although they walk it in opposite directions. The first pass thus adds 30
            // vertices, one per edge, to the 12. Normalising pushes each midpoint out onto the
            // sphere.
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            v.push_back(glm::normalize(v[a] + v[b]));
            return mid[key] = uint32_t(v.size() - 1);
        };
        std::vector<glm::uvec3> next;
        for (auto& tri : f) {
            uint32_t a = midpoint(tri.x, tri.y), b = midpoint(tri.y, tri.z), c = midpoint(tri.z, tri.x);
            next.insert(next.end(), {{tri.x, a, c}, {tri.y, b, a}, {tri.z, c, b}, {a, b, c}});
        }
        f.swap(next);
    }
    MeshBuilder b;
    // The points are of unit length until here, where the radius is applied.
    for (auto& tri : f)
        b.TriangleFacingAway(v[tri.x] * radius, v[tri.y] * radius, v[tri.z] * radius, vec3(0), color);
    return b.Build("Icosphere");
}
}  // namespace

namespace {
MeshPtr Turned(float rb, float rt, float h, int segments, vec4 color, bool caps, std::string name) {
    segments = std::max(segments, 3);
    MeshBuilder b;
    vec3 inside(0, h * 0.5f, 0);
    auto ring = [&](float r, float y, int i) {
        float a = kTau * float(i) / float(segments);
        return vec3(std::cos(a) * r, y, std::sin(a) * r);
    };
    for (int i = 0; i < segments; ++i) {
        vec3 b0 = ring(rb, 0, i), b1 = ring(rb, 0, i + 1), t0 = ring(rt, h, i), t1 = ring(rt, h, i + 1);
        // With rt at 0, t0 and t1 are the same point, so this triangle would have no area.
        if (rt > 0) b.TriangleFacingAway(b0, t0, t1, inside, color);
        if (rb > 0) b.TriangleFacingAway(b0, t1, b1, inside, color);
        if (rt <= 0) b.TriangleFacingAway(b0, vec3(0, h, 0), b1, inside, color);
        // For a flat cap `inside` only has to be on the far side of its plane: a point above turns
        // the bottom downwards, and h - 1 below the top turns the top upwards, whatever the
        // height.
        if (caps && rb > 0) b.TriangleFacingAway(vec3(0), b0, b1, vec3(0, 1, 0), color);
        if (caps && rt > 0) b.TriangleFacingAway(vec3(0, h, 0), t0, t1, vec3(0, h - 1, 0), color);
    }
    return b.Build(std::move(name));
}
}  // namespace

MeshPtr Cylinder(float rb, float rt, float h, int segments, vec4 color, bool caps) {
    return Turned(rb, rt, h, segments, color, caps, "Cylinder");
}

MeshPtr Cone(float radius, float height, int segments, vec4 color) {
    return Turned(radius, 0, height, segments, color, true, "Cone");
}

// Ends are not capped, so a closed shape needs a profile that starts and ends at radius 0. Fewer
// than two points give no bands and an empty mesh.
MeshPtr Lathe(const std::vector<vec2>& profile, int segments, const std::function<vec4(int)>& bandColor) {
    segments = std::max(segments, 3);
    MeshBuilder b;
    auto at = [&](size_t i, int s) {
        float a = kTau * float(s) / float(segments);
        return vec3(std::cos(a) * profile[i].x, profile[i].y, std::sin(a) * profile[i].x);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        vec4 color = bandColor(int(i));
        // The band's own centre on the axis: faces point away from it, which is outward for any
        // profile that does not fold back on itself.
        vec3 inside(0, (profile[i].y + profile[i + 1].y) * 0.5f, 0);
        for (int s = 0; s < segments; ++s) {
            vec3 a = at(i, s), b1 = at(i, s + 1), c = at(i + 1, s + 1), d = at(i + 1, s);
            // At a point on the axis the ring shrinks to one spot. A radius of 0 below makes a and
            // b1 coincide, and one of 0 above makes c and d coincide; the triangle using both is
            // skipped.
            if (profile[i].x > 1e-5f) b.TriangleFacingAway(a, b1, c, inside, color);
            if (profile[i + 1].x > 1e-5f) b.TriangleFacingAway(a, c, d, inside, color);
        }
    }
    return b.Build("Lathe");
}

MeshPtr Box(vec3 size, vec4 color) {
    vec3 h = size * 0.5f;
    vec3 c[8];
    // The bits of i choose the sign on each axis: 1 for x, 2 for y, 4 for z. Corner 5 is (+x, -y,
    // +z).
    for (int i = 0; i < 8; ++i) c[i] = vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    // Each row goes around the face's edge, so the split from its first to its third corner is a
    // true diagonal. The direction around does not matter, as the triangles are turned outward
    // afterwards.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    MeshBuilder b;
    for (auto& f : faces) {
        b.TriangleFacingAway(c[f[0]], c[f[1]], c[f[2]], vec3(0), color);
        b.TriangleFacingAway(c[f[0]], c[f[2]], c[f[3]], vec3(0), color);
    }
    return b.Build("Box");
}

MeshPtr Disc(float radius, int segments, vec4 color) {
    segments = std::max(segments, 3);
    MeshBuilder b;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * float(i) / float(segments), a1 = kTau * float(i + 1) / float(segments);
        // Seen from above only: the point below the plane turns every triangle upwards.
        b.TriangleFacingAway(vec3(0), vec3(std::cos(a0) * radius, 0, std::sin(a0) * radius),
                             vec3(std::cos(a1) * radius, 0, std::sin(a1) * radius), vec3(0, -1, 0), color);
    }
    return b.Build("Disc");
}

MeshPtr Extrude(const std::vector<vec2>& outline, float depth, vec4 color) {
    MeshBuilder b;
    if (outline.size() < 3) return b.Build("Extrusion");
    // The mean of the corners, not the centre of the area. It must see every edge from within,
    // since both the walls and the caps are turned by it.
    vec2 centre(0.0f);
    for (vec2 p : outline) centre += p;
    centre /= float(outline.size());
    vec3 inside(centre.x, depth * 0.5f, centre.y);
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last corner to the first, so the outline must not repeat its first
        // point at the end.
        vec2 p = outline[i], q = outline[(i + 1) % n];
        vec3 b0(p.x, 0, p.y), b1(q.x, 0, q.y), t0(p.x, depth, p.y), t1(q.x, depth, q.y);
        b.TriangleFacingAway(b0, t0, t1, inside, color);
        b.TriangleFacingAway(b0, t1, b1, inside, color);
        // Caps as a fan from the centre: right for the star-shaped outlines the game uses.
        b.TriangleFacingAway(vec3(centre.x, depth, centre.y), t0, t1, vec3(centre.x, depth - 1, centre.y),
                             color);
        b.TriangleFacingAway(vec3(centre.x, 0, centre.y), b0, b1, vec3(centre.x, 1, centre.y), color);
    }
    return b.Build("Extrusion");
}

MeshPtr Heightfield(float size, int resolution, const HeightFn& height, const ColorFn& color) {
    resolution = std::clamp(resolution, 1, 1024);
    MeshBuilder b;
    float cell = size / float(resolution), o = -size * 0.5f;
    // Neighbouring cells each work out their shared corners again, so height must return the same
    // value for the same x and z, or the ground would show gaps. Positions come from the index,
    // not a running sum: size 10 in 4 cells gives -5, -2.5, 0, 2.5, 5.
    auto p = [&](int i, int j) {
        float x = o + float(i) * cell, z = o + float(j) * cell;
        return vec3(x, height(x, z), z);
    };
    for (int j = 0; j < resolution; ++j)
        for (int i = 0; i < resolution; ++i) {
            vec3 a = p(i, j), b1 = p(i + 1, j), c = p(i + 1, j + 1), d = p(i, j + 1);
            // Alternate the diagonal so the facets do not all lean one way.
            bool flip = ((i + j) & 1) != 0;
            auto tri = [&](vec3 x, vec3 y, vec3 z) {
                vec3 m = (x + y + z) / 3.0f;
                // A point one unit straight below the centre makes each facet face up, however
                // steep. The colour function takes the height last, hence m.x, m.z, m.y.
                b.TriangleFacingAway(x, y, z, m - vec3(0, 1, 0), color(m.x, m.z, m.y));
            };
            if (flip) {
                tri(a, d, b1);
                tri(b1, d, c);
            } else {
                tri(a, d, c);
                tri(a, c, b1);
            }
        }
    return b.Build("Heightfield");
}

MeshPtr Sea(float size, int resolution, const HeightFn& shoreDistance, float depthRange) {
    resolution = std::clamp(resolution, 1, 1024);
    float cell = size / float(resolution), o = -size * 0.5f;
    // Keeps the division below from dividing by zero when the depth range is zero or negative.
    float range = std::max(depthRange, 1e-3f);
    // A flat surface: every facet has the same normal, so the grid's corners are shared by their
    // cells (a sixth of the vertices of one per triangle corner) and it still shades flat.
    const int n = resolution + 1;
    std::vector<float> depth(size_t(n) * size_t(n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            float x = o + float(i) * cell, z = o + float(j) * cell;
            // With a range of 8, a distance of 4 becomes 0.5 and one of -20 is held at -1.
            // Sampling every corner once here lets the cells share the results.
            depth[size_t(j * n + i)] = std::clamp(shoreDistance(x, z) / range, -1.0f, 1.0f);
        }
    Mesh m;
    std::vector<uint32_t> slot(depth.size(), UINT32_MAX);  // grid corner -> vertex, made when used
    auto corner = [&](int i, int j) {
        // A reference, so the number given on first use is remembered for the other cells at this
        // corner. Corners that only skipped cells touch never become vertices.
        uint32_t& v = slot[size_t(j * n + i)];
        if (v == UINT32_MAX) {
            v = uint32_t(m.positions.size());
            m.positions.push_back(vec3(o + float(i) * cell, 0.0f, o + float(j) * cell));
            m.uvs.push_back(vec2(depth[size_t(j * n + i)], 0.0f));
        }
        return v;
    };
    for (int j = 0; j < resolution; ++j)
        for (int i = 0; i < resolution; ++i) {
            // The test below uses scaled depths: with a range of 8, -0.2 is 1.6 inland. One corner
            // at or above that keeps the whole cell, so the water reaches a little way under the
            // shore.
            auto d = [&](int di, int dj) { return depth[size_t((j + dj) * n + i + di)]; };
            // Cells fully under land are left out: the ground covers them anyway.
            if (d(0, 0) < -0.2f && d(1, 0) < -0.2f && d(1, 1) < -0.2f && d(0, 1) < -0.2f) continue;
            uint32_t a = corner(i, j), c1 = corner(i + 1, j), c = corner(i + 1, j + 1), dd = corner(i, j + 1);
            m.indices.insert(m.indices.end(), {a, dd, c, a, c, c1});  // clockwise seen from above
        }
    // Filled once the vertex count is known. White leaves the colour neutral where it is
    // multiplied.
    m.normals.assign(m.positions.size(), vec3(0, 1, 0));
    m.colors.assign(m.positions.size(), vec4(1.0f));
    m.name = "Sea";
    return MeshPool::Share(std::make_shared<Mesh>(std::move(m)));
}

// Parts without a mesh are skipped. The result has no sub-mesh ranges, so parts needing different
// materials should not be merged this way.
MeshPtr Merge(const std::vector<Placed>& parts, std::string name) {
    MeshBuilder b;
    for (const Placed& p : parts)
        if (p.mesh) b.Append(*p.mesh, p.transform, p.tint);
    return b.Build(std::move(name));
}

// Applied to a point from right to left: scale, rotation, translation. With scale 2 and position
// (1,0,0), the point (1,0,0) lands at (3,0,0); the position itself is not scaled.
mat4 TRS(vec3 position, vec3 eulerDegrees, vec3 scale) {
    mat4 m = glm::translate(mat4(1.0f), position) * glm::mat4_cast(Euler(eulerDegrees));
    return glm::scale(m, scale);
}

// The pose is relative to the parent, so the part follows when the parent moves.
Object& AddPart(Object& parent, const std::string& name, MeshPtr mesh, MaterialPtr material,
                vec3 localPosition, vec3 localEulerDegrees, vec3 localScale) {
    Object& part = World::Get().CreateObject(name, &parent.transform);
    part.transform.localPosition = localPosition;
    part.transform.localRotation = Euler(localEulerDegrees);
    part.transform.localScale = localScale;
    part.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

}  // namespace ModelKit
}  // namespace eng
