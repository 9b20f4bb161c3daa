/*
 * Runs Bullet for the engine: it makes a Bullet object for each enabled collider, steps the
 * simulation, copies dynamic poses back to the transforms, reports trigger pairs and answers
 * sphere and ray queries. A step goes through SyncAll, stepSimulation, WriteBack, GatherPairs, a
 * merge with the previous step's pairs and then Deliver. Changes of shape, scale, role or layer go
 * through Unbuild and Build, which make a new Bullet object. Non-dynamic colliders whose layer
 * meets nothing live in a separate query-only tree, so queries search both places. The instance,
 * serial counter, default gravity and layer matrix are shared file state, restored by the World
 * reset hook.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Filter groups. Static colliders never meet each other (flowers, ground); kinematic solids do not
// meet static solids or each other (nothing would happen); everything else meets.
enum Group : int {
    kStaticSolid = 1 << 0,
    kStaticTrigger = 1 << 1,
    kKinematicSolid = 1 << 2,
    kKinematicTrigger = 1 << 3,
    kDynamicSolid = 1 << 4,
    kDynamicTrigger = 1 << 5,
    kAll = (1 << 6) - 1,
};

// The table has to stay symmetric: OwnerFilter asks both sides, so a pair allowed in one direction
// only is refused. For example, kStaticSolid lists kKinematicTrigger, and kKinematicTrigger takes
// kAll, so the two meet.
int MaskOf(int group) {
    switch (group) {
        case kStaticSolid:
            return kKinematicTrigger | kDynamicSolid | kDynamicTrigger;
        case kStaticTrigger:
            return kKinematicSolid | kKinematicTrigger | kDynamicSolid | kDynamicTrigger;
        case kKinematicSolid:
            return kStaticTrigger | kKinematicTrigger | kDynamicSolid | kDynamicTrigger;
        default:
            return kAll;
    }
}

// The layer matrix (Physics::IgnoreLayerCollision): bit b of ignoredLayers[a] is set when layer a
// does not meet layer b. Kept symmetric; all clear is "everything meets".
uint32_t ignoredLayers[kLayerCount] = {};

// Going through unsigned keeps the result in 0..31 for negative layers too: 33 becomes 1 and -1
// becomes 31. The value is used as an array index and as a shift count, so both depend on this
// range.
int LayerIndex(int layer) {
    return int(uint32_t(layer) % uint32_t(kLayerCount));
}

// Group masks as usual (the role of each side), then the layer matrix (each Bullet object keeps
// its collider's layer in user index 2), and colliders of one Rigidbody (same user index) never
// meet. A pair refused here is never made: no manifold, no narrow phase, no trigger bookkeeping.
struct OwnerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* b0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        // One direction is enough here because the matrix is kept symmetric. User index 2 must
        // already hold a LayerIndex result, which is why Build sets it before the object is added
        // to the world.
        if ((ignoredLayers[b0->getUserIndex2()] >> b1->getUserIndex2()) & 1u) return false;
        int o0 = b0->getUserIndex();
        int o1 = b1->getUserIndex();
        return o0 == 0 || o0 != o1;
    }
};

PhysicsWorld* instance = nullptr;
uint64_t serialCounter = 0;
vec3 defaultGravity(0, -9.81f, 0);

btVector3 Bt(vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
vec3 Glm(const btVector3& v) {
    return vec3(v.x(), v.y(), v.z());
}
btQuaternion Bt(quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
// The two libraries order the parts differently: glm's constructor takes w first, Bullet's takes
// it last.
quat Glm(const btQuaternion& q) {
    return quat(q.w(), q.x(), q.y(), q.z());
}

// Bullet frame of a collider whose object is at `p`, the frame sitting `offset` (object-local,
// unscaled) from the object's origin.
btTransform FrameOf(const Pose& p, vec3 offset) {
    // Scale, then rotation, then translation, as for a child transform. An object at (5, 0, 0)
    // with scale 2, no rotation and offset (0, 1, 0) gives a frame at (5, 2, 0). WriteBack undoes
    // exactly this, so the two have to change together.
    return btTransform(Bt(p.rot), Bt(p.pos + p.rot * (offset * p.scale)));
}

bool IsDynamicBody(const btCollisionObject* b) {
    return b && !b->isStaticOrKinematicObject() && btRigidBody::upcast(b) != nullptr;
}

// The sphere radius a collider shape needs so that CCD catches it: its thinnest half extent.
float ThinnestHalfExtent(const btCollisionShape& s) {
    // With an identity transform the bounds are the shape's own. A box of 2 x 0.2 x 1 has half
    // extents 1, 0.1 and 0.5, so the result is 0.1; the floor of 0.01 keeps flat shapes from
    // giving zero.
    btVector3 mn, mx;
    s.getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 e = (mx - mn) * 0.5f;
    return std::max(0.01f, std::min(e.x(), std::min(e.y(), e.z())));
}

// Objects whose bounds meet a box: from the broad phase (proxies) and the query-only tree (leaves).
struct Candidates : btBroadphaseAabbCallback, btDbvt::ICollide {
    // Clears the list it is given, so one list can serve query after query and keep its storage.
    // Both callbacks append to it, which lets a query run the broad phase and the query-only tree
    // in turn.
    explicit Candidates(std::vector<btCollisionObject*>& into) : out(into) { out.clear(); }
    std::vector<btCollisionObject*>& out;
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    void Process(const btDbvtNode* leaf) override {
        out.push_back(static_cast<btCollisionObject*>(leaf->data));
    }
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    AnyContact() {
        m_collisionFilterGroup = kDynamicTrigger;
        m_collisionFilterMask = kAll;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Only contact at zero distance or deeper counts, the same limit GatherPairs uses for
        // triggers.
        if (cp.getDistance() <= 0) hit = true;
        return 0;
    }
};

bool Accepts(const Collider& c, uint32_t layerMask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && c.isTrigger()) return false;
    // The mask keeps the layer in 0..31, matching LayerIndex. Layer 3 passes when bit 3, value 8,
    // is set in layerMask.
    return (layerMask >> (uint32_t(c.object().layer) & 31u)) & 1u;
}

btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    // Voronoi regions of the triangle (after Ericson, Real-Time Collision Detection 5.1.5).
    btVector3 ab = b - a, ac = c - a, ap = p - a;
    // The dot products place p along the two edges leaving a: d1 and d2 as seen from a, d3 and d4
    // from b, d5 and d6 from c. Corner regions return at once, and the later tests rely on the
    // earlier ones having failed.
    btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    btVector3 bp = p - b;
    btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    btScalar vc = d1 * d4 - d3 * d2;
    // Beside edge ab the closest point is the projection onto it. With a = (0, 0, 0), b = (4, 0,
    // 0), c = (0, 4, 0) and p = (1, -2, 0), d1 is 4 and d3 is -12, so the fraction is 4 / 16 =
    // 0.25 and the point is (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    btVector3 cp = p - c;
    btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // What remains lies over the face; va, vb and vc are the weights of a, b and c, and dividing
    // by their sum makes them add up to 1.
    btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Whether any triangle of a static mesh comes within r of p (both in the mesh's own space).
bool MeshTouchesSphere(const btConcaveShape& mesh, const btVector3& p, btScalar r) {
    struct Near : btTriangleCallback {
        btVector3 p;
        btScalar r2;
        bool hit = false;
        void processTriangle(btVector3* t, int, int) override {
            // Squared distances save a root per triangle. Once one triangle has hit, the remaining
            // callbacks do no work.
            if (!hit) hit = (ClosestOnTriangle(p, t[0], t[1], t[2]) - p).length2() <= r2;
        }
    } cb;
    cb.p = p;
    cb.r2 = r * r;
    btVector3 e(r, r, r);
    // The box around the sphere only narrows down the triangles: one near a box corner can still
    // be out of reach, so processTriangle measures the real distance.
    mesh.processAllTriangles(&cb, p - e, p + e);
    return cb.hit;
}

float DistanceToSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
    btVector3 ab = b - a;
    btScalar len2 = ab.length2();
    // The clamp keeps the nearest point between the ends. A segment of zero length, as in a
    // capsule whose caps take up its whole height, uses a and avoids dividing by zero.
    btScalar t = len2 > 0 ? btClamped((p - a).dot(ab) / len2, btScalar(0), btScalar(1)) : btScalar(0);
    return (p - (a + ab * t)).length();
}

}  // namespace

// Composes the pose from the local values up the parent chain, so its cost grows with depth.
// Scales multiply axis by axis, without shear. A child at local (1, 0, 0) under a parent at (10,
// 0, 0) with scale 2 and no rotation ends up at (12, 0, 0) with its own scale doubled.
Pose WorldPose(const Transform& t) {
    Pose p{t.localPosition, t.localRotation, t.localScale};
    for (const Transform* q = t.parent(); q; q = q->parent()) {
        p.pos = q->localPosition + q->localRotation * (q->localScale * p.pos);
        p.rot = q->localRotation * p.rot;
        p.scale = q->localScale * p.scale;
    }
    return p;
}

// --- lifetime ---------------------------------------------------------------------------------

PhysicsWorld* PhysicsWorld::Existing() {
    return instance;
}

// The first serial is 1 and none repeats until a reset, so sorting by serial gives one fixed
// order.
uint64_t PhysicsWorld::NextSerial() {
    return ++serialCounter;
}

namespace {
// World::Reset tears the physics world down and restores the settings (gravity, layer matrix),
// also when they were changed before any physics world existed.
void HookReset() {
    // The hook is registered once per process and stays registered, since it serves every later
    // world as well. It works on the file-level state and therefore does not mind whether a world
    // exists.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    World::AddResetHook([] {
        delete instance;
        instance = nullptr;
        serialCounter = 0;
        defaultGravity = vec3(0, -9.81f, 0);
        std::fill(std::begin(ignoredLayers), std::end(ignoredLayers), 0u);
    });
}
}  // namespace

// Creates the world on first use. Code that only wants to look at or leave the world uses
// Existing() or instance, so that it does not bring one to life.
PhysicsWorld& PhysicsWorld::Get() {
    if (instance) return *instance;
    HookReset();
    instance = new PhysicsWorld();
    // The system goes through the instance pointer on each call and does nothing while there is no
    // world.
    instance->systemId_ = World::Get().AddSystem(Stage::FixedStep, [] {
        if (instance) instance->Step(Time::fixedDeltaTime);
    });
    return *instance;
}

PhysicsWorld::PhysicsWorld() {
    // Bullet's pools hold 4,096 contact manifolds and pair algorithms up front (4.4 MB); with the
    // layer matrix a game world has far fewer pairs at a time, and Bullet takes further ones from
    // the heap when a pool runs out.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    filter_ = std::make_unique<OwnerFilter>();
    // Set before any collider is added, because Bullet asks the filter when a pair first overlaps
    // and does not go back over pairs it already made.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders are put to sleep and updated by hand when they move: 5,000 resting flowers
    // then cost nothing per step.
    world_->setForceUpdateAllAabbs(false);
    gravity = defaultGravity;
    world_->setGravity(Bt(gravity));
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet objects are taken out while the world still exists. Clearing inWorld_ tells colliders
    // that outlive this world that there is nothing left to detach, and lets a later OnEnable
    // attach them to a new one.
    for (Collider* c : colliders_) {
        Unbuild(*c);
        c->inWorld_ = false;
    }
    colliders_.clear();
    // The Bullet world holds plain pointers to the solver, broad phase, dispatcher and
    // configuration, so it goes before them.
    world_.reset();
}

// --- membership -------------------------------------------------------------------------------

void PhysicsWorld::Attach(Collider& c) {
    // Attaching twice is harmless: the second call returns here. index_ must equal the collider's
    // position in colliders_, which Detach relies on.
    if (c.inWorld_) return;
    c.inWorld_ = true;
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    Build(c);
}

// Takes the collider out of Bullet, then out of the list, then out of the touching pairs, and only
// then calls hooks. A hook can switch other colliders off and so come back into this method, which
// is why the state has to be complete by then. With report false neither siblings nor hooks are
// touched.
void PhysicsWorld::Detach(Collider& c, bool report) {
    if (!c.inWorld_) return;
    // Read first, because Unbuild clears drivenBy_.
    Rigidbody* drove = c.drivenBy_;
    Unbuild(c);
    c.inWorld_ = false;
    // Removal in constant time: the last entry moves into the gap and learns its new index. This
    // also works when c is the last entry itself. The list is therefore not in creation order.
    Collider* last = colliders_.back();
    colliders_[c.index_] = last;
    last->index_ = c.index_;
    colliders_.pop_back();
    // Another collider on the object may now carry the body.
    if (drove && report)
        for (Collider* other : c.object().GetComponents<Collider>())
            if (other->inWorld_) Rebuild(*other);
    // Its pairs end now; the reports go out after the bookkeeping is consistent again.
    std::vector<Pair> leaving;
    // remove_if keeps the remaining pairs in order, which the binary search in StillTouching and
    // the merge in Step both need. The leaving pairs are copied out because a hook may change
    // touching_ during delivery.
    auto keep = std::remove_if(touching_.begin(), touching_.end(), [&](const Pair& p) {
        if (p.ca != &c && p.cb != &c) return false;
        leaving.push_back(p);
        return true;
    });
    touching_.erase(keep, touching_.end());
    if (report)
        for (const Pair& p : leaving) Deliver(Report::Exit, p, &c);
}

// Unbuild stores a dynamic body's velocities in its Rigidbody and Build reads them back, so motion
// survives the exchange. The collider keeps its place in colliders_, which makes this usable while
// looping over that list, and its touching pairs stay for the next step to compare.
void PhysicsWorld::Rebuild(Collider& c) {
    if (!c.inWorld_) return;
    Unbuild(c);
    Build(c);
}

// Covers the whole subtree because a collider may take its Rigidbody from a parent; Build looks
// the Rigidbody up again for each one.
void PhysicsWorld::RebuildBodiesUnder(Object& o) {
    for (Collider* c : o.GetComponentsInChildren<Collider>(true))
        if (c->inWorld_) Rebuild(*c);
}

// Makes the Bullet object from the collider's present state. The role is chosen first: the
// collider that drives a Rigidbody on its own object gets a btRigidBody, dynamic or kinematic; any
// other collider with a Rigidbody gets a kinematic collision object; one without gets a static
// object. Expects no Bullet object to be present, so callers run Unbuild first unless the collider
// is just being attached.
void PhysicsWorld::Build(Collider& c) {
    Pose p = WorldPose(c.transform());
    Rigidbody* rb = c.attachedRigidbody();
    // Only one collider per Rigidbody can carry the body, and the first one built takes it. A
    // collider on a child object, or a second one on the same object, fails this test and is only
    // moved along by its transform.
    bool primary = rb && &rb->object() == &c.object() && (!rb->primary_ || rb->primary_ == &c);
    c.shapeOffset_ = vec3(0.0f);
    c.shape_ = c.BuildShape(p.scale, c.shapeOffset_);
    // An empty shape keeps the collider a full member of the world, so a mesh can be supplied
    // later through ShapeChanged without special cases elsewhere.
    if (!c.shape_) c.shape_ = std::make_unique<btEmptyShape>();
    c.builtScale_ = p.scale;
    bool dynamic = primary && !rb->kinematic_ && c.canBeDynamic();
    if (primary && !rb->kinematic_ && !c.canBeDynamic())
        Log::Error("a triangle mesh collider cannot be a dynamic body; " + c.object().name +
                   " acts as kinematic");

    vec3 shapeAt = c.center_ + c.shapeOffset_;
    btCollisionShape* used = c.shape_.get();
    c.bodyOffset_ = shapeAt;
    if (dynamic && rb->customCom_) {
        auto compound = std::make_unique<btCompoundShape>(false, 1);
        // Bullet takes a body's origin as its mass centre, so the body frame moves to com_ and the
        // shape shifts the opposite way inside a compound. With shapeAt at zero, com_ = (0, -0.5,
        // 0) and scale 2, the frame drops by 1 and the child sits at +1, which leaves the shape
        // where it was.
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt((shapeAt - rb->com_) * p.scale)),
                                c.shape_.get());
        c.compound_ = std::move(compound);
        used = c.compound_.get();
        c.bodyOffset_ = rb->com_;
    }
    btTransform frame = FrameOf(p, c.bodyOffset_);
    int flags = c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;

    if (primary) {
        // Bullet reads a mass of 0 as immovable, so a dynamic body gets at least a tiny one.
        float mass = dynamic ? std::max(rb->mass_, 1e-4f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (dynamic) used->calculateLocalInertia(mass, inertia);
        // Only kinematic bodies have a motion state, since Bullet reads their target pose from it.
        // A dynamic body starts from m_startWorldTransform and WriteBack reads its pose directly.
        if (!dynamic) c.motion_ = std::make_unique<btDefaultMotionState>(frame);
        btRigidBody::btRigidBodyConstructionInfo info(mass, c.motion_.get(), used, inertia);
        info.m_startWorldTransform = frame;
        info.m_linearDamping = rb->drag_;
        info.m_angularDamping = rb->angularDrag_;
        auto body = std::make_unique<btRigidBody>(info);
        if (dynamic) {
            body->setLinearVelocity(Bt(rb->velocity_));
            body->setAngularVelocity(Bt(rb->angularVelocity_));
            // Sweeping starts once a step moves the body further than its thinnest half extent.
            // The swept sphere is a little smaller than the shape: a sphere of radius 0.5 gets
            // threshold 0.5 and sweep radius 0.4.
            if (rb->ccdMode_ != CollisionDetectionMode::Discrete) {
                float r = ThinnestHalfExtent(*c.shape_);
                body->setCcdMotionThreshold(r);
                body->setCcdSweptSphereRadius(0.8f * r);
            }
            // Without this flag addRigidBody, and later changes of the world's gravity, would hand
            // the body the world's value.
            if (!rb->useGravity_) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            c.group_ = c.isTrigger_ ? kDynamicTrigger : kDynamicSolid;
        } else {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            // A kinematic body must not fall asleep, or Bullet would stop reading its motion state
            // and refreshing its bounds.
            body->setActivationState(DISABLE_DEACTIVATION);
            c.group_ = c.isTrigger_ ? kKinematicTrigger : kKinematicSolid;
        }
        body->setCollisionFlags(body->getCollisionFlags() | flags);
        body->setUserPointer(&c);
        // Colliders that share a Rigidbody get the same number, by which OwnerFilter keeps them
        // apart. Adding 1 keeps slot 0 away from the value 0, which the filter lets meet others.
        body->setUserIndex(int(rb->slotId().index) + 1);
        body->setUserIndex2(LayerIndex(c.object().layer));
        btRigidBody* raw = body.get();
        // Stored before the object is registered, because AddQueryOnly works from c.body_. A
        // dynamic body always joins the world, even when its layer meets nothing, as it still has
        // to fall and move.
        c.body_ = std::move(body);
        if (dynamic || !MeetsNothing(c))
            world_->addRigidBody(raw, c.group_, MaskOf(c.group_));
        else
            AddQueryOnly(c);
        if (dynamic && !rb->useGravity_) raw->setGravity(btVector3(0, 0, 0));
        rb->primary_ = &c;
        c.drivenBy_ = rb;
        if (dynamic) bodies_.push_back(&c);
    } else {
        // No btRigidBody here: these colliders follow their transform and have no mass or velocity
        // of their own.
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(used);
        obj->setWorldTransform(frame);
        if (rb) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            obj->setActivationState(DISABLE_DEACTIVATION);
            c.group_ = c.isTrigger_ ? kKinematicTrigger : kKinematicSolid;
            obj->setUserIndex(int(rb->slotId().index) + 1);
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            c.group_ = c.isTrigger_ ? kStaticTrigger : kStaticSolid;
        }
        obj->setCollisionFlags(flags);
        obj->setUserPointer(&c);
        obj->setUserIndex2(LayerIndex(c.object().layer));
        btCollisionObject* raw = obj.get();
        c.body_ = std::move(obj);
        if (MeetsNothing(c)) {
            AddQueryOnly(c);
        } else {
            world_->addCollisionObject(raw, c.group_, MaskOf(c.group_));
            // A sleeping object is left out of Bullet's bounds update, so SyncOne has to refresh
            // the bounds itself when a static collider moves.
            if (!rb) raw->setActivationState(ISLAND_SLEEPING);
        }
    }
    c.lastPos_ = p.pos;
    c.lastRot_ = p.rot;
    c.lastScale_ = p.scale;
    c.builtLayer_ = LayerIndex(c.object().layer);
    // Resets the stamp so that it does not vouch for a pose checked before this build.
    c.syncedStamp_ = 0;
}

void PhysicsWorld::Unbuild(Collider& c) {
    // Nothing built means nothing to undo, so this may be called on a collider that is already
    // taken apart.
    if (!c.body_) return;
    btRigidBody* body = btRigidBody::upcast(c.body_.get());
    // Hands the motion back to the Rigidbody and frees its primary_ slot, so that this collider or
    // a sibling can carry the body at the next Build.
    if (Rigidbody* rb = c.drivenBy_) {
        if (IsDynamicBody(c.body_.get())) {
            rb->velocity_ = Glm(body->getLinearVelocity());
            rb->angularVelocity_ = Glm(body->getAngularVelocity());
        }
        if (rb->primary_ == &c) rb->primary_ = nullptr;
        auto it = std::find(bodies_.begin(), bodies_.end(), &c);
        // The order of bodies_ carries no meaning, so the last entry fills the gap. A kinematic
        // body was never listed and is not found.
        if (it != bodies_.end()) {
            *it = bodies_.back();
            bodies_.pop_back();
        }
    }
    // The leaf is checked first: an object in the query-only tree was never added to Bullet's
    // world and must not be removed from it.
    if (c.queryLeaf_) {
        queryOnly_.remove(c.queryLeaf_);
        c.queryLeaf_ = nullptr;
    } else if (body) {
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(c.body_.get());
    }
    // The object is destroyed before the motion state and shapes it points to, and the compound
    // before the shape it wraps. The world or tree has already let go of it above.
    c.body_.reset();
    c.motion_.reset();
    c.compound_.reset();
    c.shape_.reset();
    c.drivenBy_ = nullptr;
}

// --- the step ---------------------------------------------------------------------------------

void PhysicsWorld::SyncOne(Collider& c, bool stepping) {
    // Brings one Bullet object in line with its transform, from the cheapest test to the dearest:
    // layer, sweep stamp, pose, scale. With stepping true a step follows at once, so pending
    // forces are applied and some bounds are left to Bullet; with false the bounds must be right
    // on return, for queries.
    if (c.builtLayer_ != LayerIndex(c.object().layer)) {
        Rebuild(c);  // its object moved to another layer: meet the broad phase again
        return;
    }
    btCollisionObject* obj = c.body_.get();
    bool dynamic = c.drivenBy_ && IsDynamicBody(obj);
    // Comes before the early returns, because a body that has not been moved by hand can still
    // have forces waiting.
    if (dynamic && stepping) ApplyPendingForces(c);
    // Most colliders never move (flowers, ground, stations): their stamp says so without the walk
    // up the parent chain that their pose would take.
    uint64_t stamp = c.transform().SweepStamp();
    if (stamp == c.syncedStamp_) return;
    c.syncedStamp_ = stamp;
    Pose p = WorldPose(c.transform());
    if (p.pos == c.lastPos_ && p.rot == c.lastRot_ && p.scale == c.lastScale_) return;
    // The scale is baked into the shape, so a new one needs a new shape; position and rotation can
    // be set on the existing object.
    if (p.scale != c.builtScale_) {
        Rebuild(c);
        return;
    }
    c.lastPos_ = p.pos;
    c.lastRot_ = p.rot;
    c.lastScale_ = p.scale;
    btTransform frame = FrameOf(p, c.bodyOffset_);
    // Sets the pose for every kind of object. The branches below differ only in who must be told
    // about it: the query tree, the motion state, the bounds or the sleep state.
    obj->setWorldTransform(frame);
    if (c.queryLeaf_) {
        if (c.motion_) c.motion_->setWorldTransform(frame);
        MoveQueryOnly(c);
    } else if (dynamic) {
        // Gameplay code moved a dynamic body: teleport it, keeping its velocities.
        obj->setInterpolationWorldTransform(frame);
        obj->activate(true);
        world_->updateSingleAabb(obj);
    } else if (c.motion_) {
        // Kinematic body: the step reads the motion state and derives the push velocity from it.
        c.motion_->setWorldTransform(frame);
        if (!stepping) world_->updateSingleAabb(obj);
    } else if (obj->isStaticObject()) {
        world_->updateSingleAabb(obj);
        if (stepping) {
            // Awake for this step so that pairs with resting bodies are looked at again.
            obj->forceActivationState(ACTIVE_TAG);
            woken_.push_back(&c);
        }
    } else if (!stepping) {
        // A kinematic collider without a body of its own. During a step Bullet refreshes its
        // bounds, since it never sleeps; outside one nobody else would.
        world_->updateSingleAabb(obj);
    }
}

void PhysicsWorld::ApplyPendingForces(Collider& c) {
    Rigidbody* rb = c.drivenBy_;
    if (!rb) return;
    btRigidBody* body = btRigidBody::upcast(c.body_.get());
    const vec3 zero(0.0f);
    // Leaving here when nothing is pending also avoids the activate call, so a resting body is
    // free to fall asleep.
    if (rb->force_ == zero && rb->torque_ == zero && rb->deltaV_ == zero && rb->deltaW_ == zero &&
        rb->angularImpulse_ == zero)
        return;
    body->activate(true);
    // Velocity changes take effect in full and do not depend on the step length. The forces
    // further down are integrated over the step: 10 N on 2 kg for 0.02 s adds 0.1 m/s.
    body->setLinearVelocity(body->getLinearVelocity() + Bt(rb->deltaV_));
    body->setAngularVelocity(body->getAngularVelocity() + Bt(rb->deltaW_));
    if (rb->angularImpulse_ != zero) body->applyTorqueImpulse(Bt(rb->angularImpulse_));
    body->applyCentralForce(Bt(rb->force_));
    body->applyTorque(Bt(rb->torque_));
    // Cleared so that each request acts in one step only; Bullet drops its own force totals after
    // stepping.
    rb->force_ = rb->torque_ = rb->deltaV_ = rb->deltaW_ = rb->angularImpulse_ = zero;
}

void PhysicsWorld::WriteBack(Collider& c) {
    btCollisionObject* obj = c.body_.get();
    // A sleeping body has not moved, so its transform is left alone and its sweep stamp can stay
    // valid.
    if (!c.drivenBy_ || !IsDynamicBody(obj) || !obj->isActive()) return;
    const btTransform& t = obj->getWorldTransform();
    quat rot = Glm(t.getRotation());
    // The reverse of FrameOf: from the body frame back to the object's origin. It uses the scale
    // of the last sync, the one the frame was placed with.
    vec3 pos = Glm(t.getOrigin()) - rot * (c.bodyOffset_ * c.lastScale_);
    Transform& tr = c.transform();
    tr.SetPosition(pos);
    tr.SetRotation(rot);
    // What the transform reads back now (rounding of the parent inverse included) is the pose that
    // counts as "not moved by gameplay".
    Pose p = WorldPose(tr);
    c.lastPos_ = p.pos;
    c.lastRot_ = p.rot;
    c.lastScale_ = p.scale;
}

void PhysicsWorld::SyncTransforms() {
    SyncAll(false);
}

void PhysicsWorld::SyncAll(bool stepping) {
    // Rebuilds swap entries of colliders_ only through Detach, which SyncOne never calls.
    Transform::NextSweep();
    // Nearly every collider rests, so the sweep is a walk over memory: the time goes into fetching
    // each collider's object and transform. Asking for them a few entries ahead (the collider
    // first, then its object once the collider is there) lets the fetches overlap.
    constexpr size_t kAhead = 8;
    const size_t n = colliders_.size();
    // At i = 0 this asks for collider 16 and for the object of collider 8; at i = 8 collider 16
    // has arrived and its object can be found. Both checks against n keep the look-ahead inside
    // the list, and 64 is the stride in bytes, one cache line.
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) __builtin_prefetch(colliders_[i + 2 * kAhead]);
        if (i + kAhead < n) {
            // The object's layer and its transform lie together (Object.h).
            const Object& o = colliders_[i + kAhead]->object();
            const char* from = reinterpret_cast<const char*>(&o.layer);
            const char* to = reinterpret_cast<const char*>(&o.transform + 1);
            for (const char* p = from; p < to; p += 64) __builtin_prefetch(p);
        }
        SyncOne(*colliders_[i], stepping);
    }
}

// One full step. Poses go in, Bullet advances, poses come out and only then do hooks run, so a
// hook sees transforms that match the finished step. A dt of zero or less does nothing at all, and
// sends no Stay reports either.
void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    const Clock::time_point start = Clock::now();
    SyncAll(true);
    const Clock::time_point synced = Clock::now();
    // Zero sub-steps makes Bullet advance by exactly dt once, without splitting or interpolating,
    // so the poses read below are the simulated ones.
    world_->stepSimulation(dt, 0, dt);
    const Clock::time_point stepped = Clock::now();
    for (size_t i = 0; i < bodies_.size(); ++i) WriteBack(*bodies_[i]);
    // Moved static colliders were woken for this step only (nothing detaches during the step).
    for (Collider* c : woken_)
        if (c->body_) c->body_->forceActivationState(ISLAND_SLEEPING);
    woken_.clear();

    GatherPairs();
    // Compare with the previous step: both lists are sorted by serials.
    // The list's storage is kept from step to step (taken out, so a step started by a hook gets its
    // own).
    std::vector<std::pair<Report, Pair>> reports;
    reports.swap(reports_);
    reports.clear();
    size_t i = 0, j = 0;
    // With (1,2) and (3,5) touching before and (1,2) and (4,6) now, the merge gives Stay for
    // (1,2), Exit for (3,5) and Enter for (4,6). A pair only in the old list has ended, one only
    // in the new list has begun.
    while (i < touching_.size() || j < scratch_.size()) {
        if (j == scratch_.size() || (i < touching_.size() && touching_[i] < scratch_[j])) {
            reports.push_back({Report::Exit, touching_[i++]});
        } else if (i == touching_.size() || scratch_[j] < touching_[i]) {
            reports.push_back({Report::Enter, scratch_[j++]});
        } else {
            reports.push_back({Report::Stay, scratch_[j++]});
            ++i;
        }
    }
    // Done before any hook runs, so StillTouching and Detach work on the new pairs. Exit pairs are
    // no longer in that list, which is why the loop below does not ask StillTouching about them.
    touching_.swap(scratch_);
    const Clock::time_point compared = Clock::now();
    for (auto& [r, p] : reports) {
        if (r != Report::Exit && !StillTouching(p)) continue;  // ended by a hook meanwhile
        Deliver(r, p, nullptr);
    }
    // Gives the grown storage back for the next step.
    reports_.swap(reports);
    times.layer += seconds(start, synced) + seconds(stepped, compared);
    times.bullet += seconds(synced, stepped);
    times.hooks += seconds(compared, Clock::now());
    ++times.steps;
}

// Fills scratch_ with the trigger pairs that touch now, each once and sorted. Pairs of two static
// colliders need no test here, as the group masks keep them from getting a manifold.
void PhysicsWorld::GatherPairs() {
    scratch_.clear();
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int contacts = m->getNumContacts();
        if (!contacts) continue;
        auto* c0 = static_cast<Collider*>(m->getBody0()->getUserPointer());
        auto* c1 = static_cast<Collider*>(m->getBody1()->getUserPointer());
        if (!c0->isTrigger_ && !c1->isTrigger_) continue;
        bool inside = false;
        // Bullet keeps contact points for shapes that are close but still apart, so having points
        // is not enough; one must be at zero distance or deeper.
        for (int k = 0; k < contacts && !inside; ++k) inside = m->getContactPoint(k).getDistance() <= 0;
        if (!inside) continue;
        // The lower serial goes first, so a pair looks the same in each step whichever way round
        // Bullet holds it.
        if (c0->serial_ > c1->serial_) std::swap(c0, c1);
        scratch_.push_back({c0->serial_, c1->serial_, c0, c1});
    }
    std::sort(scratch_.begin(), scratch_.end());
    // Bullet may keep several manifolds for one pair; sorting has put them next to each other.
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end(),
                               [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }),
                   scratch_.end());
}

// Needs touching_ sorted, which GatherPairs provides and Detach preserves.
bool PhysicsWorld::StillTouching(const Pair& p) const {
    return std::binary_search(touching_.begin(), touching_.end(), p);
}

// Calls the hook on both objects' components, the lower serial's side first. Hooks may add or
// destroy components, switch colliders off or destroy objects, so everything is looked at again
// between calls. `leaving` is the collider being detached, which gets no report itself, while its
// active siblings do.
void PhysicsWorld::Deliver(Report r, const Pair& p, const Collider* leaving) {
    auto side = [&](Collider& self, Collider& other) {
        Object& o = self.object();
        if (o.IsDestroyed()) return;
        auto& comps = o.components();
        // The count is taken once, so components added by a hook wait for the next report; the
        // second loop condition covers a list that has shrunk. Indexing stays valid if the list
        // moves in memory.
        size_t n = comps.size();
        for (size_t i = 0; i < n && i < comps.size(); ++i) {
            Component* k = comps[i].get();
            if (k == leaving || k->IsDestroyed() || !k->isActiveAndEnabled()) continue;
            // If an earlier hook ended the pair, Detach has already sent Exit, and a late Enter or
            // Stay would arrive after it.
            if (r != Report::Exit && !StillTouching(p)) return;
            switch (r) {
                case Report::Enter:
                    k->OnTriggerEnter(other);
                    break;
                case Report::Stay:
                    k->OnTriggerStay(other);
                    break;
                case Report::Exit:
                    k->OnTriggerExit(other);
                    break;
            }
            if (o.IsDestroyed()) return;
        }
    };
    side(*p.ca, *p.cb);
    side(*p.cb, *p.ca);
}

// --- queries ----------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::OverlapSphere(vec3 center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, layerMask, triggers, out);
    return out;
}

void PhysicsWorld::OverlapSphere(vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers,
                                 std::vector<Collider*>& out) {
    out.clear();
    // A negative radius is treated as 0, which still finds shapes containing the point.
    radius = std::max(radius, 0.0f);
    Candidates found(candidates_);
    btVector3 c = Bt(center), r(radius, radius, radius);
    // A collider is either in the broad phase or in the query-only tree, so both are searched.
    // They return candidates by bounding box only, and those boxes can be larger than the shape.
    broadphase_->aabbTest(c - r, c + r, found);
    queryOnly_.collideTV(queryOnly_.m_root, btDbvtVolume::FromMM(c - r, c + r), found);
    btSphereShape probeShape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
    for (btCollisionObject* obj : found.out) {
        auto* col = static_cast<Collider*>(obj->getUserPointer());
        if (!col || !Accepts(*col, layerMask, triggers)) continue;
        const btTransform& t = obj->getWorldTransform();
        const btCollisionShape* s = obj->getCollisionShape();
        bool hit = false;
        switch (s->getShapeType()) {
            case SPHERE_SHAPE_PROXYTYPE:
                hit = (t.getOrigin() - c).length() <=
                      static_cast<const btSphereShape*>(s)->getRadius() + radius;
                break;
            case BOX_SHAPE_PROXYTYPE: {
                // In the box's own space the nearest point is the centre clamped to the half
                // extents. With half extents of 0.5, a centre at (2, 0, 0) gives (0.5, 0, 0), so a
                // radius of 1.5 just touches.
                btVector3 local = t.invXform(c);
                btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
                btVector3 q(btClamped(local.x(), -h.x(), h.x()), btClamped(local.y(), -h.y(), h.y()),
                            btClamped(local.z(), -h.z(), h.z()));
                hit = (local - q).length() <= radius;
                break;
            }
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto* cap = static_cast<const btCapsuleShape*>(s);
                btVector3 axis(0, 0, 0);
                // The segment runs through the cap centres, half the cylinder to each side; the
                // cap radius is added in the comparison.
                axis[cap->getUpAxis()] = cap->getHalfHeight();
                hit = DistanceToSegment(c, t * axis, t * -axis) <= cap->getRadius() + radius;
                break;
            }
            case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE: {
                // The mesh's own space is scaled; test there against the probe's centre (exact for the
                // uniform scales that ground and scenery use, a little generous otherwise).
                auto* scaled = static_cast<const btScaledBvhTriangleMeshShape*>(s);
                btVector3 k = scaled->getLocalScaling();
                btVector3 local = t.invXform(c) / k;
                // The smallest axis gives the largest radius in mesh space, so a real touch is not
                // missed. Scale (2, 2, 2) turns radius 1 into 0.5; scale (1, 2, 4) keeps 1.
                btScalar kmin = std::min(std::abs(k.x()), std::min(std::abs(k.y()), std::abs(k.z())));
                hit = MeshTouchesSphere(*scaled->getChildShape(), local,
                                        radius / std::max(kmin, btScalar(1e-6)));
                break;
            }
            case EMPTY_SHAPE_PROXYTYPE:
                break;
            default: {
                // Small pieces are mostly wholly inside or outside: decide those by their bounding
                // sphere, and only the ones on the rim by an exact test.
                btVector3 bc;
                btScalar br;
                s->getBoundingSphere(bc, br);
                btScalar d = (t * bc - c).length();
                if (d > radius + br) break;
                if (d + br <= radius) {
                    hit = true;
                } else if (s->isConvex()) {
                    btVoronoiSimplexSolver simplex;
                    btGjkEpaPenetrationDepthSolver epa;
                    btGjkPairDetector gjk(&probeShape, static_cast<const btConvexShape*>(s), &simplex, &epa);
                    btGjkPairDetector::ClosestPointInput in;
                    in.m_transformA = probe.getWorldTransform();
                    in.m_transformB = t;
                    btPointCollector out;
                    // Gives the distance between hull and probe, negative when they overlap.
                    gjk.getClosestPoints(in, out, nullptr);
                    hit = out.m_hasResult && out.m_distance <= 0;
                } else {
                    // Reached by the compound shapes Build makes for a moved mass centre; GJK
                    // takes single convex shapes only.
                    AnyContact cb;
                    world_->contactPairTest(&probe, obj, cb);
                    hit = cb.hit;
                }
            }
        }
        if (hit) out.push_back(col);
    }
    // The order of candidates follows the trees' layout, so it is replaced by creation order to
    // make results repeatable.
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

bool PhysicsWorld::Raycast(vec3 origin, vec3 dir, float maxDistance, RaycastHit& hit, uint32_t layerMask,
                           QueryTriggers triggers) {
    float len = glm::length(dir);
    // Refuses a direction without length, which could not be normalised, and a distance that is
    // zero, negative or not a number. `hit` is left as it was whenever the result is false.
    if (len <= 0 || !(maxDistance > 0)) return false;
    dir /= len;
    // Callers may pass infinity for an endless ray; Bullet needs a finite end point.
    maxDistance = std::min(maxDistance, 1e6f);
    btVector3 from = Bt(origin), to = Bt(origin + dir * maxDistance);
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        uint32_t mask;
        QueryTriggers triggers;
        Closest(const btVector3& a, const btVector3& b, uint32_t m, QueryTriggers t)
            : ClosestRayResultCallback(a, b), mask(m), triggers(t) {}
        // Replaces Bullet's group and mask test, so neither collider roles nor the layer matrix
        // hide anything from a ray.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* col = static_cast<Collider*>(
                static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
            return col && Accepts(*col, mask, triggers);
        }
    } cb(from, to, layerMask, triggers);
    world_->rayTest(from, to, cb);
    // The query-only colliders, each tested as the world tests its own (closest hit wins).
    struct QueryOnlyRay : btDbvt::ICollide {
        Closest* cb;
        btTransform from, to;
        void Process(const btDbvtNode* leaf) override {
            auto* obj = static_cast<btCollisionObject*>(leaf->data);
            auto* col = static_cast<Collider*>(obj->getUserPointer());
            if (!col || !Accepts(*col, cb->mask, cb->triggers)) return;
            btCollisionWorld::rayTestSingle(from, to, obj, obj->getCollisionShape(), obj->getWorldTransform(),
                                            *cb);
        }
    } single;
    // Both searches share one callback, which holds the closest fraction so far; a query-only
    // collider therefore replaces the first result only when it is nearer.
    single.cb = &cb;
    single.from = btTransform(btQuaternion::getIdentity(), from);
    single.to = btTransform(btQuaternion::getIdentity(), to);
    btDbvt::rayTest(queryOnly_.m_root, from, to, single);
    if (!cb.hasHit()) return false;
    hit.collider = static_cast<Collider*>(cb.m_collisionObject->getUserPointer());
    hit.point = Glm(cb.m_hitPointWorld);
    hit.normal = glm::normalize(Glm(cb.m_hitNormalWorld));
    // The fraction runs along the clamped ray: 0.25 of 100 is a distance of 25.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    return true;
}

void PhysicsWorld::ApplyGravity() {
    world_->setGravity(Bt(gravity));
}

bool PhysicsWorld::MeetsNothing(const Collider& c) const {
    // True only when all 32 bits of the layer's row are set, its own layer included. One cleared
    // bit puts its colliders back into Bullet's world.
    return ignoredLayers[LayerIndex(c.object().layer)] == kAllLayers;
}

namespace {
// Query-only leaves are a little larger than their volume, so that a small move needs no update.
constexpr btScalar kQueryLeafMargin = 0.5f;

btDbvtVolume VolumeOf(const btCollisionObject& obj) {
    btVector3 mn, mx;
    obj.getCollisionShape()->getAabb(obj.getWorldTransform(), mn, mx);
    return btDbvtVolume::FromMM(mn, mx);
}
}  // namespace

// Keeps the object out of Bullet's world, where it would cost broad-phase work for pairs that are
// all refused. The leaf points at body_, so Unbuild must remove it before the object is freed.
void PhysicsWorld::AddQueryOnly(Collider& c) {
    btDbvtVolume v = VolumeOf(*c.body_);
    v.Expand(btVector3(kQueryLeafMargin, kQueryLeafMargin, kQueryLeafMargin));
    c.queryLeaf_ = queryOnly_.insert(v, c.body_.get());
}

// The tree is touched only when the new bounds leave the enlarged leaf: after a fresh insert a
// shift of 0.3 stays inside the 0.5 margin and changes nothing, while one of 0.6 moves the leaf.
void PhysicsWorld::MoveQueryOnly(Collider& c) {
    btDbvtVolume v = VolumeOf(*c.body_);
    queryOnly_.update(c.queryLeaf_, v, kQueryLeafMargin);
}

// Changing one pair of layers alters only those two rows of the matrix, so other colliders keep
// their objects. The rebuild also moves colliders between the world and the query-only tree when
// MeetsNothing changes.
void PhysicsWorld::RebuildLayers(int a, int b) {
    // New Bullet objects go through the broad phase afresh, so the matrix applies to them; the
    // trigger pairs carry on and the next step's comparison reports what changed.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        int layer = LayerIndex(colliders_[i]->object().layer);
        if (layer == a || layer == b) Rebuild(*colliders_[i]);
    }
}

// --- Physics ----------------------------------------------------------------------------------

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    a = LayerIndex(a);
    b = LayerIndex(b);
    // An unchanged setting stops here, which spares every collider on the two layers a rebuild.
    if (GetIgnoreLayerCollision(a, b) == ignore) return;
    HookReset();
    if (ignore) {
        // Both rows are written to keep the matrix symmetric. Layers 0 and 33 become 0 and 1: row
        // 0 gets bit 1 and row 1 gets bit 0. When a equals b, both lines set the same bit.
        ignoredLayers[a] |= 1u << b;
        ignoredLayers[b] |= 1u << a;
    } else {
        ignoredLayers[a] &= ~(1u << b);
        ignoredLayers[b] &= ~(1u << a);
    }
    if (instance) instance->RebuildLayers(a, b);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return (ignoredLayers[LayerIndex(a)] >> LayerIndex(b)) & 1u;
}

void Physics::ResetLayerCollisions() {
    // Starting b at a visits each pair once, since one call handles both directions. Only pairs
    // that were ignored cause rebuilds.
    for (int a = 0; a < kLayerCount; ++a)
        for (int b = a; b < kLayerCount; ++b) IgnoreLayerCollision(a, b, false);
}

vec3 Physics::gravity() {
    return instance ? instance->gravity : defaultGravity;
}

void Physics::SetGravity(vec3 g) {
    HookReset();
    // Kept besides the world's own value, so gravity set before a world exists is picked up by its
    // constructor.
    defaultGravity = g;
    if (instance) {
        instance->gravity = g;
        instance->ApplyGravity();
    }
}

std::vector<Collider*> Physics::OverlapSphere(vec3 center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    if (!instance) return {};
    return instance->OverlapSphere(center, radius, layerMask, triggers);
}

void Physics::OverlapSphere(vec3 center, float radius, std::vector<Collider*>& out, uint32_t layerMask,
                            QueryTriggers triggers) {
    // Without a world there is nothing to find, but the caller's list must not keep its old
    // results.
    if (!instance) {
        out.clear();
        return;
    }
    instance->OverlapSphere(center, radius, layerMask, triggers, out);
}

bool Physics::Raycast(vec3 origin, vec3 direction, float maxDistance, RaycastHit& hit, uint32_t layerMask,
                      QueryTriggers triggers) {
    if (!instance) return false;
    return instance->Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

void Physics::SyncTransforms() {
    if (instance) instance->SyncTransforms();
}

Physics::StepTimes Physics::stepTimes() {
    return instance ? instance->times : StepTimes{};
}

void Physics::Simulate(float dt) {
    // Creates the world if there is none, unlike the queries above, which answer empty.
    PhysicsWorld::Get().Step(dt);
}

}  // namespace eng
