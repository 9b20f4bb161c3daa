#pragma once
// The collider shapes. Sizes are in the object's local space and follow its world scale: a sphere
// takes the largest scale axis, a capsule the largest of its two cross axes for the radius.
// Changing a size takes effect at once.
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float r);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(vec3 scale, vec3& shapeOffset) const override;

  private:
    float radius_ = 0.5f;
};

class BoxCollider : public Collider {
  public:
    vec3 size() const { return size_; }  // full edge lengths
    void SetSize(vec3 s);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(vec3 scale, vec3& shapeOffset) const override;

  private:
    vec3 size_{1.0f};
};

class CapsuleCollider : public Collider {
  public:
    enum Axis { X = 0, Y = 1, Z = 2 };
    float radius() const { return radius_; }
    float height() const { return height_; }  // end to end, caps included
    Axis direction() const { return direction_; }
    void SetRadius(float r);
    void SetHeight(float h);
    void SetDirection(Axis a);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(vec3 scale, vec3& shapeOffset) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Y;
};

// A mesh given as plain positions and triangle indices (the layout of a render mesh), in the
// object's local space.
// - Not convex (the default): an exact triangle mesh for static ground and scenery. It never moves
//   as a dynamic body: with a Rigidbody it acts as kinematic. Triangles collide from both sides.
// - Convex: the convex hull of the positions (indices are not needed), made at run time, e.g. from a
//   model piece's vertices. It can be a trigger and a dynamic body; its body's mass centre defaults
//   to the centroid of the points. Bullet keeps a 0.04 m margin around the hull.
class MeshCollider : public Collider {
  public:
    MeshCollider();
    ~MeshCollider() override;

    void SetMesh(std::vector<vec3> positions, std::vector<uint32_t> indices = {});
    bool convex() const { return convex_; }
    void SetConvex(bool c);
    const std::vector<vec3>& positions() const { return positions_; }
    size_t triangleCount() const { return indices_.size() / 3; }

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(vec3 scale, vec3& shapeOffset) const override;
    bool canBeDynamic() const override { return convex_; }

  private:
    std::vector<vec3> positions_;
    std::vector<uint32_t> indices_;
    bool convex_ = false;
    // The unscaled triangle tree, built once per mesh and shared by every scale of it; a built shape
    // keeps its tree alive after SetMesh.
    struct TriangleTree;
    mutable std::shared_ptr<TriangleTree> tree_;
};

}  // namespace eng
