/*
 * Checks the procedural mesh builders, the pool that shares equal meshes, and the round trip of a
 * model through a file. The mesh tests build shapes directly and inspect their arrays, with
 * ExpectOutwardFlat as the common test of winding and normals. The later tests hang such meshes on
 * objects as parts, turn the tree into a model, write it to the test temp directory, read it back
 * and instantiate it twice. Mesh comparisons by pointer depend on some owner keeping the original
 * alive, since the pool itself does not.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/MeshPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelFile.h"
#include "engine/render/ModelKit.h"
#include "tests/support/TestWorld.h"

using namespace eng;
namespace mk = eng::ModelKit;

namespace {
// Every triangle of a closed shape around `centre` must face away from it, with the stored normal
// equal to the winding's normal: that is what back-face culling and the sun rely on.
void ExpectOutwardFlat(const Mesh& m, vec3 centre, const char* what) {
    // The loop looks up normals by position index, so the sizes must agree first. A failed ASSERT
    // leaves only this helper; the calling test goes on to its next shape.
    ASSERT_EQ(m.normals.size(), m.positions.size()) << what;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
             c = m.positions[m.indices[i + 2]];
        vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // The vector from the centre to the triangle's centroid stands in for "outward". This
        // works only if every face plane has `centre` on its inner side, so callers must pass a
        // point well inside a convex shape.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << what << " triangle " << i / 3;
        // Both vectors have unit length, so a dot product of 1 means the same direction. Only the
        // first corner's normal is compared.
        EXPECT_NEAR(glm::dot(n, m.normals[m.indices[i]]), 1.0f, 1e-4f) << what;
    }
}
}  // namespace

TEST(ModelKit, ClosedShapesFaceOutwardWithFlatNormals) {
    vec4 w(1.0f);
    ExpectOutwardFlat(*mk::Icosphere(1, 1, w), vec3(0), "icosphere");
    // The cylinder stands on y = 0 with height 2, so its middle is at y = 1. The cone and the
    // extrusion below also rise from y = 0 and need raised centres.
    ExpectOutwardFlat(*mk::Cylinder(1, 0.5f, 2, 7, w), vec3(0, 1, 0), "cylinder");
    ExpectOutwardFlat(*mk::Cone(1, 2, 6, w), vec3(0, 0.5f, 0), "cone");
    ExpectOutwardFlat(*mk::Box(vec3(1, 2, 3), w), vec3(0), "box");
    ExpectOutwardFlat(*mk::Extrude({{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, 0.5f, w), vec3(0, 0.25f, 0),
                      "extrusion");
    // Five profile points make four bands of 8 sides. The two end bands touch the axis and give 8
    // triangles each, the two inner ones 16 each: 8 + 16 + 16 + 8 = 48. Band 0 is white and band 3
    // black, which the first and last colours confirm.
    auto lathe = mk::Lathe({{0, -1}, {0.6f, -0.7f}, {0.8f, 0}, {0.6f, 0.7f}, {0, 1}}, 8,
                           [](int band) { return band % 2 ? vec4(0, 0, 0, 1) : vec4(1); });
    ExpectOutwardFlat(*lathe, vec3(0), "lathe");
    EXPECT_EQ(lathe->triangleCount(), 8u * 6u) << "the closed ends are single triangles";
    EXPECT_EQ(lathe->colors.front(), vec4(1));
    EXPECT_EQ(lathe->colors.back(), vec4(0, 0, 0, 1));
    EXPECT_EQ(mk::Icosphere(1, 0, w)->triangleCount(), 20u);
    // Each subdivision splits a triangle into four: 20 * 4 = 80.
    EXPECT_EQ(mk::Icosphere(1, 1, w)->triangleCount(), 80u);
}

TEST(ModelKit, EqualShapesAreOneSharedMeshAndCopiesAreNewAssets) {
    vec4 w(1.0f);
    // Compared as a difference at the end, so meshes that other tests left alive don't matter.
    size_t before = MeshPool::liveCount();
    auto a = mk::Icosphere(0.3f, 1, w);
    auto b = mk::Icosphere(0.3f, 1, w);
    EXPECT_EQ(a, b) << "the same recipe gives the same asset";
    EXPECT_NE(a, mk::Icosphere(0.3f, 1, vec4(1, 0, 0, 1))) << "another colour is another mesh";
    EXPECT_NE(a, mk::Icosphere(0.31f, 1, w));
    // Same triangles, other names: a cone is not taken for a cylinder with a zero top.
    EXPECT_NE(mk::Cone(1, 2, 6, w), mk::Cylinder(1, 0, 2, 6, w));
    EXPECT_EQ(mk::Cone(1, 2, 6, w)->name, "Cone");
    EXPECT_EQ(mk::Cylinder(1, 0, 2, 6, w)->name, "Cylinder");

    auto copy = std::make_shared<Mesh>(*a);
    EXPECT_NE(copy->id(), a->id());
    EXPECT_EQ(MeshPool::Share(copy), a) << "a copy handed to the pool is folded into the original";

    // The pool holds nothing alive: once the owners are gone, so is the mesh.
    std::weak_ptr<Mesh> gone = a;
    // `a` and `b` own the same mesh, so both must let go before it can expire. `copy` is still in
    // scope at the final count, which therefore also shows that the folded duplicate is not
    // counted.
    a.reset();
    b.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(MeshPool::liveCount(), before);
}

TEST(ModelKit, GroundAndDiscFaceUpAndCarryFacetColours) {
    auto disc = mk::Disc(2, 8, vec4(1));
    for (vec3 n : disc->normals) EXPECT_GT(n.y, 0.99f);
    // 4 x 4 cells of two triangles make 32. The ground spans x from -5 to 5, so the slope of 0.1
    // peaks at 0.5, and its normals keep y near 0.995.
    auto ground = mk::Heightfield(
        10, 4, [](float x, float z) { return 0.1f * x; },
        [](float x, float, float) { return x < 0 ? vec4(1, 0, 0, 1) : vec4(0, 1, 0, 1); });
    EXPECT_EQ(ground->triangleCount(), 32u);
    for (vec3 n : ground->normals) EXPECT_GT(n.y, 0.9f);
    Bounds b = ground->bounds();
    EXPECT_NEAR(b.min.x, -5, 1e-5);
    EXPECT_NEAR(b.max.y, 0.5f, 1e-5);
    EXPECT_EQ(ground->colors.front(), vec4(1, 0, 0, 1));
    EXPECT_EQ(ground->colors.back(), vec4(0, 1, 0, 1));
}

TEST(ModelKit, SeaCarriesShoreDistanceAndSkipsCellsUnderLand) {
    // Land is the disc of radius 10; the sea grows deep 10 m out.
    auto shore = [](float x, float z) { return std::sqrt(x * x + z * z) - 10.0f; };
    auto sea = mk::Sea(40, 20, shore, 10);
    // The start values are the wrong way round on purpose: a sea without vertices would leave lo
    // at 1 and fail below.
    float lo = 1, hi = -1;
    for (vec2 uv : sea->uvs) {
        lo = std::min(lo, uv.x);
        hi = std::max(hi, uv.x);
    }
    // A negative value is a vertex on land, kept because its cell still reaches the water.
    EXPECT_LT(lo, 0.0f);
    EXPECT_EQ(hi, 1.0f) << "far water is clamped to fully deep";
    EXPECT_LT(sea->triangleCount(), 20u * 20u * 2u);
}

TEST(ModelKit, MergeMovesPartsKeepsWindingWhenMirroredAndSubMeshesSplitMaterials) {
    auto box = mk::Box(vec3(1), vec4(1));
    auto merged = mk::Merge(
        {{box, mk::TRS(vec3(5, 0, 0))}, {box, mk::TRS(vec3(-5, 0, 0), {}, vec3(-1, 1, 1)), vec4(0.5f)}});
    EXPECT_EQ(merged->triangleCount(), 24u);
    // A scale of -1 on one axis reverses the winding, so Merge has to flip the triangles back. The
    // mirrored box is tested alone because the helper takes one centre, and the pair above has
    // two.
    ExpectOutwardFlat(*mk::Merge({{box, mk::TRS(vec3(0), {}, vec3(-1, 1, 1))}}), vec3(0), "mirrored box");
    EXPECT_EQ(merged->colors.back(), vec4(0.5f));

    MeshBuilder b;
    b.Append(*box);
    b.NextSubMesh();
    b.Append(*mk::Disc(1, 5, vec4(1)));
    auto two = b.Build();
    ASSERT_EQ(two->subMeshCount(), 2);
    EXPECT_EQ(two->subMesh(0).indexCount, 36u);
    // The box fills the first 12 * 3 = 36 indices, so the disc's 5 * 3 = 15 start right after
    // them.
    EXPECT_EQ(two->subMesh(1).indexStart, 36u);
    EXPECT_EQ(two->subMesh(1).indexCount, 15u);
}

class ModelParts : public testing_support::TestWorld {};

TEST_F(ModelParts, PartsAreNamedChildrenWithTheirOwnRenderers) {
    Object& flower = CreateObject("flower");
    auto petalMat = Material::Create("Lit", vec4(1, 0.8f, 0, 1));
    for (int i = 0; i < 5; ++i)
        mk::AddPart(flower, "petal" + std::to_string(i), mk::Icosphere(0.3f, 0, vec4(1)), petalMat,
                    vec3(0, 1, 0), vec3(0, 72.0f * float(i), 0));
    Transform* third = flower.transform.Find("petal2");
    ASSERT_NE(third, nullptr);
    auto* r = third->object().GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial(), petalMat);
    EXPECT_EQ(flower.GetComponentsInChildren<MeshRenderer>().size(), 5u);
    // petal2 is the part with i = 2, turned by 2 * 72 = 144 degrees.
    EXPECT_NEAR(third->localEulerAngles().y, 144.0f, 1e-3f);
}

// A model written as glTF and read back is the same model: node names, tree and poses, and meshes
// equal bit for bit (so the pool hands back the very mesh the kit made), materials by name.
TEST(ModelFile, AModelWrittenAndReadBackIsTheSameAndSharesItsMeshes) {
    eng::World::Reset();
    using namespace eng;
    Object& root = CreateObject("root");
    auto named = Material::Create("Lit", vec4(0.5f, 0.25f, 1, 1));
    named->name = "wood";
    Object& body = ModelKit::AddPart(root, "Body", ModelKit::Cylinder(1, 0.8f, 2, 7, ModelKit::Rgb(200, 100, 50)),
                                     named, {1, 2, 3}, {10, 20, 30}, {1, 2, 1});
    // A bare node without a renderer, so the round trip also covers a node that only carries a
    // pose.
    Object& pivot = CreateObject("Pivot", &body.transform);
    pivot.transform.localPosition = {0, 1, -0.5f};
    ModelKit::AddPart(pivot, "Tip", ModelKit::Icosphere(0.3f, 1, vec4(1)), Material::Create("Lit", vec4(0, 1, 0, 0.5f)),
                      {0, 0.2f, 0});
    Model written = ModelOf(root, "thing");
    const std::string path = testing::TempDir() + "/thing.glb";
    std::string error;
    ASSERT_TRUE(WriteModel(written, path, &error)) << error;
    ModelPtr read = ReadModel(path, &error);
    ASSERT_TRUE(read) << error;
    // Body, Pivot and Tip; the root itself does not become a node.
    ASSERT_EQ(read->nodes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(written.nodes[i].name);
        const ModelNode &a = written.nodes[i], &b = read->nodes[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.parent, a.parent);
        EXPECT_LT(glm::length(b.position - a.position), 1e-6f);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(b.rotation, a.rotation)), 1 - 1e-6f);
        EXPECT_EQ(b.scale, a.scale);
        EXPECT_EQ(b.mesh, a.mesh) << "the pool gives back the kit's own mesh";
    }
    EXPECT_EQ(read->nodes[0].materials[0].name, "wood");
    EXPECT_EQ(read->nodes[2].materials[0].baseColor, vec4(0, 1, 0, 0.5f));

    // Instances draw with the game's material of a known name and share the file's own otherwise.
    Object& a = CreateObject("a");
    Object& b = CreateObject("b");
    // A null result makes the instance fall back to the material from the file, as the tip does
    // here.
    auto resolve = [&](const std::string& name) { return name == "wood" ? named : nullptr; };
    InstantiateModel(*read, a, resolve);
    InstantiateModel(*read, b, resolve);
    EXPECT_EQ(a.transform.Find("Body")->object().GetComponent<MeshRenderer>()->sharedMaterial(), named);
    MaterialPtr tipA = a.transform.Find("Body/Pivot/Tip")->object().GetComponent<MeshRenderer>()->sharedMaterial();
    MaterialPtr tipB = b.transform.Find("Body/Pivot/Tip")->object().GetComponent<MeshRenderer>()->sharedMaterial();
    // Both instances come from one read model, so they get the very same material object, not two
    // equal ones.
    EXPECT_EQ(tipA, tipB);
    EXPECT_EQ(tipA->color(), vec4(0, 1, 0, 0.5f));
}

// What is not a model the game can draw is refused with a reason, not drawn wrong.
TEST(ModelFile, BrokenFilesAreRefusedWithAReason) {
    struct Case {
        const char* label;
        const char* name;
        // Empty means that no file is written at all.
        std::string text;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing", "none.glb", "", "missing"},
        {"not json", "text.gltf", "hello", "parse error"},
        {"compressed", "packed.gltf",
         R"({"asset":{"version":"2.0"},"extensionsUsed":["KHR_mesh_quantization"],"extensionsRequired":["KHR_mesh_quantization"],"scenes":[{"nodes":[]}]})",
         "needs the glTF extension KHR_mesh_quantization"},
        {"dangling mesh", "dangling.gltf", R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":4}]})",
         "mesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string path = testing::TempDir() + "/" + c.name;
        // A file left by an earlier run would spoil the "missing" case.
        std::remove(path.c_str());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // ReadModel opens it.
        if (!c.text.empty()) std::ofstream(path) << c.text;
        std::string error;
        EXPECT_FALSE(eng::ReadModel(path, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The reason must fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}
