#pragma once
// A collision volume on an object. Concrete shapes are in Colliders.h (sphere, box, capsule, static
// triangle mesh, convex hull made from points).
//
// What a gameplay programmer can rely on:
// - A collider takes part in physics while it is enabled and its object is active. Switching it
//   on makes it visible to queries at once; switching it off, deactivating its object or destroying
//   it takes it out at once.
// - `isTrigger`: a trigger never pushes anything; it only reports who is inside. A solid collider
//   pushes dynamic bodies and is pushed when it is a dynamic body itself. Either can be changed at
//   any time.
// - Pose: without a dynamic Rigidbody the collider follows its object's world position, rotation
//   and scale at every physics step (a moved flower or a kinematic ball is where its transform
//   says). A dynamic Rigidbody moves the object instead (see Rigidbody.h).
// - Which object a collider belongs to for bodies: `attachedRigidbody()` is the Rigidbody on the
//   collider's own object or, failing that, on the nearest parent. Colliders sharing one
//   Rigidbody never touch or report each other.
//
// Trigger reports (OnTriggerEnter / OnTriggerStay / OnTriggerExit of Component):
// - A pair reports when at least one of the two colliders is a trigger and at least one has an
//   attachedRigidbody (kinematic will do). Two colliders without a body never report: static
//   flowers do not report each other or the ground.
// - Enter comes in the physics step in which the pair first touches, Stay in every later step while
//   it still touches, Exit in the step it no longer does. They are gathered after the step and
//   delivered in a fixed order (pairs sorted by the colliders' creation order), first to the
//   enabled components of the first collider's object, then to those of the second's, each
//   receiving the other collider.
// - A collider switched off, deactivated or destroyed while touching leaves its pairs at once:
//   Exit is delivered right then (inside the call that switched it off or at the end-of-frame
//   destruction) to the other side's components, and to its own object's components when they are
//   still active and their object is not being destroyed. Destroyed components get nothing.
// - The hooks can arrive before Start on an object created in the previous frame (fixed steps run
//   before Start in the frame order); a receiver that needs collaborators should find them in Awake
//   or check its handles.
//
// Queries (Physics.h) see colliders at the pose of the last physics step or of their switching on.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionObject;
class btCollisionShape;
class btDefaultMotionState;
struct btDbvtNode;

namespace eng {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space (scaled with it).
    vec3 center() const { return center_; }
    void SetCenter(vec3 c);

    Rigidbody* attachedRigidbody() const;
    // Creation order of colliders since the last world reset; query results and trigger reports are
    // ordered by it.
    uint64_t serial() const { return serial_; }
    // True while the collider takes part in physics (enabled, active and in the physics world).
    bool isInWorld() const { return inWorld_; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Builds the shape at the given world scale. `shapeOffset` receives where the shape's origin sits
    // in the object's local space, before scaling, in addition to center() (a hull is built around
    // its centroid). Returning null means the collider has nothing to collide with yet.
    virtual std::unique_ptr<btCollisionShape> BuildShape(vec3 scale, vec3& shapeOffset) const = 0;
    // A dynamic body cannot carry this shape (a triangle mesh): the body acts as kinematic.
    virtual bool canBeDynamic() const { return true; }
    // Call after a shape parameter changed: rebuilds it when the collider is in the world.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    vec3 center_{0.0f};
    uint64_t serial_;
    bool inWorld_ = false;

    // Physics-world state, owned here so that lookups from Bullet objects need no table.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionShape> compound_;  // wraps shape_ when a body's mass centre is moved
    std::unique_ptr<btCollisionObject> body_;     // a btRigidBody when it carries a Rigidbody
    std::unique_ptr<btDefaultMotionState> motion_;
    btDbvtNode* queryLeaf_ = nullptr;  // set while kept out of Bullet's world (PhysicsWorld)
    Rigidbody* drivenBy_ = nullptr;  // the Rigidbody whose body this is (own object only)
    int group_ = 0;
    size_t index_ = 0;  // position in the world's list
    vec3 shapeOffset_{0.0f};
    vec3 bodyOffset_{0.0f};  // local offset of the Bullet body frame from the object's origin
    vec3 builtScale_{1.0f};
    // Object pose last seen or written, to notice moves made by gameplay code.
    vec3 lastPos_{0.0f};
    quat lastRot_{1, 0, 0, 0};
    vec3 lastScale_{1.0f};
    int builtLayer_ = 0;        // the object's layer index when the Bullet object was made
    uint64_t syncedStamp_ = 0;  // the transform's SweepStamp when lastPos_ was last checked
};

}  // namespace eng
