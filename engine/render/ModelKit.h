#pragma once
// Procedural low-poly meshes and models made of named parts. Every shape is flat shaded: each
// triangle carries its own vertices, face normal and colour, so facets read clearly under the sun.
// Sizes are in metres; shapes stand on or are centred at the origin as each function says.
//
// A model is an object tree: a root with one child object per named part, each with its own
// MeshRenderer, so gameplay can find a part by name (Transform::Find) and treat it on its own: a
// flower's petals are its breakable pieces, a bee's wings flap, a keeper's arm swings.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class Object;

// Collects flat triangles; Build() makes the mesh. Meshes from the builder and the kit are shared
// assets (MeshPool): building the same shape twice gives the same mesh, so that a model made for
// every flower or bee costs one copy and one instanced draw. Do not edit one in place: copy it.
//
// A builder collects into storage kept from earlier builders, and Build looks the result up in
// the pool before it makes a mesh: building a shape the pool already holds (a flower's model made
// again when it grows back) allocates nothing.
class MeshBuilder {
  public:
    MeshBuilder();
    ~MeshBuilder();
    MeshBuilder(const MeshBuilder&) = delete;
    MeshBuilder& operator=(const MeshBuilder&) = delete;
    // Clockwise seen from the front (the engine's left-handed convention).
    void Triangle(vec3 a, vec3 b, vec3 c, vec4 color, vec2 uvA = {}, vec2 uvB = {}, vec2 uvC = {});
    // Same, turned so its front faces away from `inside` (for closed shapes around a centre).
    void TriangleFacingAway(vec3 a, vec3 b, vec3 c, vec3 inside, vec4 color, vec2 uvA = {}, vec2 uvB = {},
                            vec2 uvC = {});
    // Quad a-b-c-d in order around its edge, front as for Triangle.
    void Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec4 color);
    // Appends a mesh moved by `m` (colours multiplied by `tint`).
    void Append(const Mesh& mesh, const mat4& m = mat4(1.0f), vec4 tint = vec4(1.0f));
    // Starts a new sub-mesh: triangles added from now on are drawn with the next material.
    void NextSubMesh();
    size_t triangleCount() const { return mesh_.indices.size() / 3; }
    MeshPtr Build(std::string name = {});

  private:
    Mesh mesh_;
    std::vector<SubMesh> subs_;
};

namespace ModelKit {

// Geodesic sphere centred at the origin; subdivisions 0 is an icosahedron (20 faces), 1 has 80.
MeshPtr Icosphere(float radius, int subdivisions, vec4 color);
// Upright along +Y from y = 0 to y = height; radii at bottom and top (0 makes a cone tip).
MeshPtr Cylinder(float radiusBottom, float radiusTop, float height, int segments, vec4 color,
                 bool caps = true);
MeshPtr Cone(float radius, float height, int segments, vec4 color);
// A profile of (radius, y) points from bottom to top turned around the Y axis: vases, jars, bee
// bodies. bandColor(i) colours the band between profile points i and i + 1 (stripes).
MeshPtr Lathe(const std::vector<vec2>& profile, int segments, const std::function<vec4(int band)>& bandColor);
// Centred at the origin.
MeshPtr Box(vec3 size, vec4 color);
// Flat disc in the XZ plane facing up, centred at the origin.
MeshPtr Disc(float radius, int segments, vec4 color);
// A closed 2D outline (XZ, clockwise seen from above) lifted into a prism from y = 0 to y = depth.
MeshPtr Extrude(const std::vector<vec2>& outline, float depth, vec4 color);

// Ground over [-size/2, size/2]² in `resolution` cells a side: height(x, z) gives y, color(x, z, y)
// the facet colour (taken at each triangle's centre).
using HeightFn = std::function<float(float x, float z)>;
using ColorFn = std::function<vec4(float x, float z, float y)>;
MeshPtr Heightfield(float size, int resolution, const HeightFn& height, const ColorFn& color);
// Sea surface at y = 0 over [-size/2, size/2]², with uv.x = clamp(shoreDistance(x, z) / depthRange)
// that the "Sea" shader turns into shallow, deep and foam; shoreDistance is negative on land. Being
// flat, its triangles share their corners (the one shape that does).
MeshPtr Sea(float size, int resolution, const HeightFn& shoreDistance, float depthRange);

struct Placed {
    MeshPtr mesh;
    mat4 transform{1.0f};
    vec4 tint{1.0f};
};
MeshPtr Merge(const std::vector<Placed>& parts, std::string name = {});

// Matrix helper for placing parts: translate, rotate (Euler degrees), scale.
mat4 TRS(vec3 position, vec3 eulerDegrees = vec3(0.0f), vec3 scale = vec3(1.0f));

// Adds a named part under `parent`: a child object with a MeshRenderer drawing `mesh` with
// `material`. Returns the part's object.
Object& AddPart(Object& parent, const std::string& name, MeshPtr mesh, MaterialPtr material,
                vec3 localPosition = vec3(0.0f), vec3 localEulerDegrees = vec3(0.0f),
                vec3 localScale = vec3(1.0f));

// A colour from 0-255 components.
inline vec4 Rgb(int r, int g, int b, int a = 255) {
    return vec4(r, g, b, a) / 255.0f;
}

}  // namespace ModelKit
}  // namespace eng
