/*
 * Turns the size fields of the concrete colliders into Bullet shapes at a given world scale.
 * Setters clamp and store their value, then call ShapeChanged, which leads back to BuildShape when
 * the collider is in the physics world. Sphere, box and capsule have the scale baked into their
 * dimensions, while a mesh becomes either a hull centred on its points or a scaled view of a
 * triangle tree that is built once and shared.
 */
#include "engine/physics/Colliders.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace eng {
namespace {
vec3 Abs(vec3 v) {
    return glm::abs(v);
}
float Positive(float v) {
    return std::max(v, 0.0f);
}
}  // namespace

void SphereCollider::SetRadius(float r) {
    radius_ = Positive(r);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(vec3 scale, vec3&) const {
    // A mirrored object has negative scale axes; lengths need their size only.
    vec3 s = Abs(scale);
    return std::make_unique<btSphereShape>(radius_ * std::max(s.x, std::max(s.y, s.z)));
}

void BoxCollider::SetSize(vec3 s) {
    size_ = glm::max(s, vec3(0.0f));
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(vec3 scale, vec3&) const {
    vec3 h = size_ * 0.5f * Abs(scale);
    return std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = Positive(r);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
    height_ = Positive(h);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(Axis a) {
    direction_ = a;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(vec3 scale, vec3&) const {
    vec3 s = Abs(scale);
    int a = direction_;
    float cross = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    float r = radius_ * cross;
    // Bullet's capsule height leaves out the caps, so they are taken off here. Radius 0.5, height
    // 2 along Y and scale (1, 2, 3) give r = 0.5 * 3 = 1.5 and cylinder = 2 * 2 - 3 = 1. When the
    // caps alone exceed the height, the cylinder is 0 and the capsule becomes a sphere.
    float cylinder = std::max(0.0f, height_ * s[a] - 2 * r);
    switch (direction_) {
        case X:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case Z:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

// --- meshes -----------------------------------------------------------------------------------

struct MeshCollider::TriangleTree {
    // Bullet keeps pointers into these two lists instead of copying them, so they must stay
    // unchanged while bvh exists. They are declared before bvh so that they are destroyed after
    // it.
    std::vector<vec3> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
    TriangleTree(const std::vector<vec3>& p, const std::vector<uint32_t>& idx)
        : positions(p), indices(idx.begin(), idx.end()) {
        btIndexedMesh m;
        m.m_numTriangles = int(indices.size() / 3);
        m.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        m.m_triangleIndexStride = 3 * sizeof(int);
        m.m_numVertices = int(positions.size());
        m.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
        m.m_vertexStride = sizeof(vec3);
        m.m_indexType = PHY_INTEGER;
        m.m_vertexType = PHY_FLOAT;
        triangles.addIndexedMesh(m, PHY_INTEGER);
        bvh = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }
};

namespace {
// A scaled view of a shared tree that keeps the tree alive as long as Bullet holds the view.
struct ScaledTree : btScaledBvhTriangleMeshShape {
    std::shared_ptr<void> keep;
    ScaledTree(std::shared_ptr<void> tree, btBvhTriangleMeshShape* bvh, vec3 s)
        : btScaledBvhTriangleMeshShape(bvh, btVector3(s.x, s.y, s.z)), keep(std::move(tree)) {}
};
}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<vec3> positions, std::vector<uint32_t> indices) {
    // Indices that point past the positions would read outside the list: drop the whole triangle.
    std::vector<uint32_t> valid;
    valid.reserve(indices.size());
    // Stops at the last complete triple: 7 indices give two triangles and the seventh is dropped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < positions.size() && indices[i + 1] < positions.size() &&
            indices[i + 2] < positions.size())
            valid.insert(valid.end(), {indices[i], indices[i + 1], indices[i + 2]});
    positions_ = std::move(positions);
    indices_ = std::move(valid);
    // Drops only this collider's hold on the old tree. A shape still in use has its own through
    // ScaledTree::keep until ShapeChanged replaces it.
    tree_.reset();
    ShapeChanged();
}

void MeshCollider::SetConvex(bool c) {
    if (c == convex_) return;
    convex_ = c;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(vec3 scale, vec3& shapeOffset) const {
    if (positions_.empty()) return nullptr;
    if (convex_) {
        // Built around the centroid of the distinct points, so that a dynamic piece spins about its
        // own middle; flat-shaded meshes repeat every corner, which the hull does not need.
        std::vector<vec3> pts = positions_;
        // Sorting by x, then y, then z puts equal points side by side, which std::unique needs.
        // Without it a corner repeated by several faces would pull the centroid towards itself.
        std::sort(pts.begin(), pts.end(), [](vec3 a, vec3 b) {
            return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.z < b.z)));
        });
        pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
        vec3 centroid(0.0f);
        for (vec3 p : pts) centroid += p;
        centroid /= float(pts.size());
        auto hull = std::make_unique<btConvexHullShape>();
        for (vec3 p : pts)
            hull->addPoint(btVector3(p.x - centroid.x, p.y - centroid.y, p.z - centroid.z), false);
        // The points were added with the bounds update switched off, so the box is computed once
        // here instead of once per point.
        hull->recalcLocalAabb();
        vec3 s = Abs(scale);
        hull->setLocalScaling(btVector3(s.x, s.y, s.z));
        // The hull's points are now relative to the centroid; the caller adds this offset back to
        // put the hull where the mesh is.
        shapeOffset = centroid;
        return hull;
    }
    if (indices_.empty()) return nullptr;
    // Built on first use, so a mesh that is only ever convex never pays for a tree. A change of
    // scale reuses it.
    if (!tree_) tree_ = std::make_shared<TriangleTree>(positions_, indices_);
    return std::make_unique<ScaledTree>(tree_, tree_->bvh.get(), scale);
}

}  // namespace eng
