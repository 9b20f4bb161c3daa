#pragma once
// A body that the physics step moves (dynamic) or that gameplay code moves and that pushes dynamic
// bodies and meets triggers (kinematic).
//
// What a gameplay programmer can rely on:
// - The body's shape is the first collider switched on on the same object (by component order).
//   Colliders on child objects, or further colliders on the same object, ride along with the
//   object: they follow its transform at each step, count as belonging to this body for trigger
//   reports, and never touch this body's own collider.
// - Dynamic: after each physics step the object's world position and rotation are written from the
//   body. Moving the transform from gameplay code teleports the body there at the next step
//   (velocities are kept).
// - Kinematic: the body follows the transform at each step and pushes dynamic bodies with the
//   velocity of that move. `SetKinematic` may be called at any time, also while touching things;
//   trigger pairs carry on (no extra Exit and Enter).
// - Forces: AddForce/AddTorque gather until the next physics step and are applied in it (Force and
//   Acceleration over that step, Impulse and VelocityChange at its start). They are ignored while
//   kinematic. A body without a collider simply keeps what it is given.
// - Values set before the body exists (mass, velocity, modes) are kept and used when it appears.
// - Switching the component off turns the body off: its colliders become plain static ones.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace eng {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Continuous modes sweep a sphere smaller than the shape along fast moves (more than that sphere's
// radius in one step) so that small fast pieces do not pass through thin ground. Bullet has one
// kind of sweep; the continuous modes differ only in name.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
  public:
    float mass() const { return mass_; }
    void SetMass(float m);  // kilograms, > 0
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool k);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool g);
    float drag() const { return drag_; }  // linear damping per second, [0, 1]
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    CollisionDetectionMode collisionDetectionMode() const { return ccdMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode m);

    // World space, metres per second and radians per second.
    vec3 velocity() const;
    void SetVelocity(vec3 v);
    vec3 angularVelocity() const;
    void SetAngularVelocity(vec3 w);

    // Mass centre in the object's local space (unscaled). By default it is the shape's centre (a
    // convex mesh's centroid); setting it pins it until ResetCenterOfMass.
    vec3 centerOfMass() const;
    void SetCenterOfMass(vec3 local);
    void ResetCenterOfMass();
    vec3 worldCenterOfMass() const;

    void AddForce(vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(vec3 torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Collider;
    void Changed();  // rebuilds the body from the values above
    // The Bullet body behind the primary collider, when it is a dynamic one now.
    static btRigidBody* Dynamic(const Collider* primary);

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    CollisionDetectionMode ccdMode_ = CollisionDetectionMode::Discrete;
    bool customCom_ = false;
    vec3 com_{0.0f};
    // Kept while no Bullet body exists, and carried over when the body is rebuilt.
    vec3 velocity_{0.0f};
    vec3 angularVelocity_{0.0f};
    // Gathered until the next step.
    vec3 force_{0.0f}, torque_{0.0f}, deltaV_{0.0f}, deltaW_{0.0f}, angularImpulse_{0.0f};
    bool live_ = false;            // between OnEnable and OnDisable
    Collider* primary_ = nullptr;  // the collider whose Bullet body this is, while in the world
};

}  // namespace eng
