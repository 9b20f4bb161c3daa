#pragma once
// A walker on the navigation mesh (DetourCrowd underneath). It moves its object's transform.
//
// What a gameplay programmer can rely on:
// - While enabled and on an active object the agent stands on the mesh: each frame (stage Tween,
//   after Update) it walks toward its destination or along the velocity it was given, and writes
//   the object's world position (on the mesh surface, plus baseOffset) and, when updateRotation is
//   set, turns the object toward its walking direction at angularSpeed.
// - Switching it on puts it on the mesh at the point nearest to the object (within 2 m across and
//   3 m up or down); so does Warp. Switch it off, move the object, switch it on: it is now there, with
//   no walk in between (a teleport). If there is no mesh near, it stays off the mesh (isOnNavMesh
//   false) and keeps trying each frame, e.g. until the island's data is in service.
// - Moving the object's transform from gameplay code while the agent is on counts as a Warp.
// - Designer values are plain fields and may be changed at any time; the agent picks them up in
//   its next move.
// - Two agents avoid and keep apart from each other.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class NavSystem;

class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;             // top speed, m/s
    float acceleration = 8.0f;      // m/s^2, also used to brake
    float angularSpeed = 120.0f;    // degrees per second
    float stoppingDistance = 0.0f;  // stops when the walk left is this short
    float radius = 0.5f;            // at most 2 m
    float height = 2.0f;
    float baseOffset = 0.0f;  // the object stands this far above the mesh
    bool updateRotation = true;

    // Starts walking to the reachable point nearest to `target` (within 2 m across, 3 m up or down).
    // False, and nothing changes, when the agent is off the mesh or the target is not near the mesh.
    bool SetDestination(vec3 target);
    vec3 destination() const { return destination_; }
    bool hasPath() const { return hasDestination_; }
    // Stops walking to the destination (brakes with acceleration).
    void ResetPath();
    // Metres of walk left to the destination along the path; 0 without a destination.
    float remainingDistance() const;

    // World velocity of the last move. Setting it makes the agent walk with that velocity (limited
    // to speed, kept on the mesh) until a destination is set or ResetPath is called: joystick steering.
    vec3 velocity() const;
    void SetVelocity(vec3 v);
    // Moves along the mesh surface by `offset` at once (sliding along edges), no avoidance.
    void Move(vec3 offset);
    // Puts the agent at the mesh point nearest to `position` at once; false when none is near. The
    // destination, if any, is kept.
    bool Warp(vec3 position);

    bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavSystem;
    int slot_ = -1;  // crowd agent index while on the mesh
    bool registered_ = false;
    vec3 destination_{0.0f};
    bool hasDestination_ = false;
    bool velocityControl_ = false;
    vec3 lastWritten_{0.0f};     // world position the agent last gave its object
    vec3 lastVelocity_{0.0f};    // of the last move
    vec3 wantedVelocity_{0.0f};  // given by SetVelocity
};

}  // namespace eng
