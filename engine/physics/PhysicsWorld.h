#pragma once
// Internal to engine/physics: the Bullet world behind colliders and bodies, the step and the trigger
// bookkeeping. Gameplay code uses Collider, Rigidbody and Physics instead.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

class Object;

// World pose of an object as position, rotation and per-axis scale (parents' scale multiplies).
struct Pose {
    vec3 pos;
    quat rot;
    vec3 scale;
};
Pose WorldPose(const Transform& t);

class PhysicsWorld {
  public:
    // Created on first use; it hooks its step into the current World's fixed steps and is torn down
    // by World::Reset.
    static PhysicsWorld& Get();
    static PhysicsWorld* Existing();
    static uint64_t NextSerial();

    void Attach(Collider& c);
    // Takes the collider out; its touching pairs get their Exit now (unless the collider is being
    // freed, when nothing may be told about it).
    void Detach(Collider& c, bool report = true);
    // Makes the Bullet object again (shape, role or mass changed); trigger pairs carry on.
    void Rebuild(Collider& c);
    // A Rigidbody on `o` appeared, changed or went: rebuild every collider it may carry.
    void RebuildBodiesUnder(Object& o);
    // Layers a and b were set to meet or not: rebuild the colliders on them.
    void RebuildLayers(int a, int b);

    void Step(float dt);
    void SyncTransforms();

    std::vector<Collider*> OverlapSphere(vec3 center, float radius, uint32_t layerMask,
                                         QueryTriggers triggers);
    // The same into `out` (cleared first), with no allocation once `out` has grown to the size.
    void OverlapSphere(vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers,
                       std::vector<Collider*>& out);
    bool Raycast(vec3 origin, vec3 dir, float maxDistance, RaycastHit& hit, uint32_t layerMask,
                 QueryTriggers triggers);

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    vec3 gravity = vec3(0, -9.81f, 0);
    void ApplyGravity();

    ~PhysicsWorld();

  private:
    PhysicsWorld();
    struct Pair {
        uint64_t a, b;  // serials, a < b
        Collider* ca;
        Collider* cb;
        bool operator<(const Pair& o) const { return a < o.a || (a == o.a && b < o.b); }
    };
    enum class Report { Enter, Stay, Exit };

    void Build(Collider& c);
    void Unbuild(Collider& c);
    // A static or kinematic collider whose layer meets no layer is kept out of Bullet's world, in
    // a tree of its own that only queries look at: a swarm of such volumes costs no pair finding.
    bool MeetsNothing(const Collider& c) const;
    void AddQueryOnly(Collider& c);
    void MoveQueryOnly(Collider& c);
    void SyncAll(bool stepping);
    void SyncOne(Collider& c, bool stepping);
    void ApplyPendingForces(Collider& c);
    void WriteBack(Collider& c);
    void GatherPairs();
    void Deliver(Report r, const Pair& p, const Collider* leaving);
    bool StillTouching(const Pair& p) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    btDbvt queryOnly_;                  // leaves point at the Bullet objects (see AddQueryOnly)
    std::vector<Collider*> colliders_;  // in the world
    std::vector<Collider*> bodies_;     // those carrying a dynamic body (written back after a step)
    std::vector<Pair> touching_;        // trigger pairs touching after the last step, sorted
    std::vector<Pair> scratch_;
    std::vector<Collider*> woken_;                  // static colliders moved in this step
    std::vector<std::pair<Report, Pair>> reports_;  // a step's reports (storage kept)
    std::vector<btCollisionObject*> candidates_;    // an overlap query's broad-phase finds
    int systemId_ = 0;

  public:
    Physics::StepTimes times;  // see Physics::stepTimes
};

}  // namespace eng
