// Physics step and overlap queries on an island-sized workload, through our layer and with Bullet
// called directly on the same workload, so that the cost of the layer shows as a ratio.
//
// Workload: a 200 m island of ground triangles; 5,000 flowers (static trigger spheres); 300 kinematic
// bodies walking in circles through the flowers; 1,000 dynamic convex pieces dropped over the island.
// A step case builds the world, lets it run (argument) steps, then times 200 steps and reports the
// time of one. After 20 steps all pieces are in the air or landing (the worst moment: a thousand
// pieces knocked off at once); after 400 they have come to rest. Kinematic bodies enter and leave
// flowers all along. Read the medians.
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

constexpr int kFlowers = 5000, kKinematic = 300, kPieces = 1000;
constexpr float kHalf = 100.0f;  // the island spans -100..100 m
// At 0.02 s a step, the 200 timed steps cover 4 s of simulated time; warming up for 20 or 400
// steps covers 0.4 s or 8 s.
constexpr int kTimed = 200;
constexpr float kDt = 0.02f;

// The one description of the workload that both worlds are built from, so their times can be
// compared. All positions come from one seeded generator in sequence: changing a count or the
// order of the loops moves everything drawn after it.
struct Layout {
    std::vector<vec3> ground;
    std::vector<uint32_t> groundIdx;
    std::vector<vec3> flowers, walkers, pieces;
    std::vector<vec3> piecePoints;  // one petal-like hull, in the piece's space
    std::vector<vec3> probes;       // overlap query centres
    Layout() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(-kHalf, kHalf);
        // 40 by 40 cells of 5 m, which makes 41 * 41 = 1,681 vertices and 3,200 triangles, all at
        // height 0.
        const int n = 40;
        for (int z = 0; z <= n; ++z)
            for (int x = 0; x <= n; ++x)
                ground.push_back(vec3(-kHalf + 2 * kHalf * x / n, 0, -kHalf + 2 * kHalf * z / n));
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                // Rows are n + 1 vertices long. The first cell has a = 0, b = 1, c = 41, d = 42
                // and gives the triangles 0, 41, 1 and 1, 41, 42, both wound so that their normals
                // point up.
                uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
                groundIdx.insert(groundIdx.end(), {a, c, b, b, c, d});
            }
        for (int i = 0; i < kFlowers; ++i) flowers.push_back(vec3(u(rng), 0.5f, u(rng)));
        for (int i = 0; i < kKinematic; ++i) walkers.push_back(vec3(u(rng), 0.5f, u(rng)));
        // u + kHalf runs from 0 to 200, so the pieces start between 1 and 11 m up and land at
        // different steps.
        for (int i = 0; i < kPieces; ++i)
            pieces.push_back(vec3(u(rng), 1 + (u(rng) + kHalf) * 0.05f, u(rng)));
        // Twelve points 30 degrees (0.5236 rad) apart on an ellipse of 0.2 by 0.3 m. Every second
        // one is raised by 0.05 m, which gives the hull a volume instead of leaving it flat.
        for (int i = 0; i < 12; ++i) {
            float a = i * 0.5236f;
            piecePoints.push_back(vec3(0.2f * std::cos(a), (i % 2) * 0.05f, 0.3f * std::sin(a)));
        }
        for (int i = 0; i < 256; ++i) probes.push_back(vec3(u(rng), 0.5f, u(rng)));
    }
    // Where walker i stands at step s: a 6 m circle about its start.
    vec3 Walker(int i, int s) const {
        // The angle depends only on the step and the index, so both worlds see the same paths. A
        // turn takes about 126 steps (2 pi / 0.05) and a walker covers about 0.3 m per step;
        // adding i spreads the walkers around their circles.
        float a = s * 0.05f + i;
        return walkers[i] + vec3(6 * std::cos(a), 0, 6 * std::sin(a));
    }
};

const Layout& L() {
    static Layout l;
    return l;
}

// --- our layer --------------------------------------------------------------------------------

struct OurWorld {
    // Pointers to objects of the global engine world, which the constructor resets. A second
    // OurWorld would therefore clear away the first, so use one at a time.
    std::vector<Object*> walkers;
    OurWorld() {
        testing_support::ResetEngine("/tmp/mh-bench-physics");
        const Layout& l = L();
        CreateObject("ground").AddComponent<MeshCollider>().SetMesh(l.ground, l.groundIdx);
        for (vec3 p : l.flowers) {
            Object& o = CreateObject("flower");
            o.transform.localPosition = p;
            auto& c = o.AddComponent<SphereCollider>();
            c.SetTrigger(true);
            c.SetRadius(0.6f);
        }
        for (vec3 p : l.walkers) {
            Object& o = CreateObject("walker");
            o.transform.localPosition = p;
            o.AddComponent<CapsuleCollider>();
            o.AddComponent<Rigidbody>().SetKinematic(true);
            walkers.push_back(&o);
        }
        for (vec3 p : l.pieces) {
            Object& o = CreateObject("piece");
            o.transform.localPosition = p;
            auto& m = o.AddComponent<MeshCollider>();
            m.SetConvex(true);
            m.SetMesh(l.piecePoints);
            o.AddComponent<Rigidbody>().SetCollisionDetectionMode(
                CollisionDetectionMode::ContinuousSpeculative);
        }
    }
    // Poses are written before the simulation so that this step sees them. Simulate is called
    // directly instead of running a world frame, which keeps the rest of the frame's work out of
    // the time.
    void Step(int s) {
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->transform.localPosition = L().Walker(int(i), s);
        Physics::Simulate(kDt);
    }
};

// --- Bullet directly, the same workload and the same filter groups --------------------------

struct DirectWorld {
    // The dispatcher takes the configuration's address, and the world takes the addresses of all
    // four members above it, so this declaration order has to stay.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<int> idx;
    btTriangleIndexVertexArray tris;
    std::unique_ptr<btBvhTriangleMeshShape> groundShape;
    btSphereShape flowerShape{0.6f};
    // Bullet's capsule height is the distance between the centres of its end spheres, so this one
    // is 1.0 + 2 * 0.5 = 2 m tall.
    btCapsuleShape walkerShape{0.5f, 1.0f};
    btConvexHullShape pieceShape;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> walkers, pieces;
    std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> touching;
    std::vector<btTransform> poses;
    // Bullet pairs two objects only if each one's group is in the other's mask. A flower (group 2,
    // mask 60) and a walker (group 4, mask 58) match both ways; two flowers do not, as 2 is not in
    // 60, nor do a walker and the ground, whose mask is 56. ALL is the six bits together.
    enum { SS = 1, ST = 2, KS = 4, KT = 8, D = 16, DT = 32, ALL = 63 };

    DirectWorld() {
        const Layout& l = L();
        // Bounding boxes are then refreshed only for active objects, so the thousands of flowers,
        // put to sleep in AddStatic, cost nothing here.
        world.setForceUpdateAllAabbs(false);
        // Bullet keeps pointers to the index and vertex arrays and does not copy them. The indices
        // stay in this member and the vertices in the static layout; neither may be resized while
        // the shape is in use.
        idx.assign(l.groundIdx.begin(), l.groundIdx.end());
        btIndexedMesh m;
        m.m_numTriangles = int(idx.size() / 3);
        m.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(idx.data());
        m.m_triangleIndexStride = 3 * sizeof(int);
        m.m_numVertices = int(l.ground.size());
        m.m_vertexBase = reinterpret_cast<const unsigned char*>(l.ground.data());
        m.m_vertexStride = sizeof(vec3);
        tris.addIndexedMesh(m, PHY_INTEGER);
        // The constructor builds the triangle tree at once, so the mesh must already have been
        // added to tris.
        groundShape = std::make_unique<btBvhTriangleMeshShape>(&tris, true);
        AddStatic(groundShape.get(), vec3(0.0f), false);
        for (vec3 p : l.flowers) AddStatic(&flowerShape, p, true);
        for (vec3 p : l.walkers) {
            motions.push_back(std::make_unique<btDefaultMotionState>(At(p)));
            btRigidBody::btRigidBodyConstructionInfo info(0, motions.back().get(), &walkerShape);
            auto b = std::make_unique<btRigidBody>(info);
            b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet reads a kinematic body's new pose from its motion state only while the body
            // is awake, so a walker that fell asleep would stop following its circle.
            b->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(b.get(), KS, ST | KT | D | DT);
            walkers.push_back(std::move(b));
        }
        // Bullet takes a body's origin as its centre of mass. The hull points are therefore
        // shifted by their mean, and each body is placed at p + centroid below, which leaves the
        // hull where the layout put it.
        vec3 centroid(0.0f);
        for (vec3 p : l.piecePoints) centroid += p / float(l.piecePoints.size());
        for (vec3 p : l.piecePoints)
            pieceShape.addPoint(btVector3(p.x - centroid.x, p.y - centroid.y, p.z - centroid.z));
        btVector3 inertia;
        pieceShape.calculateLocalInertia(1, inertia);
        float r = 0.03f;
        for (vec3 p : l.pieces) {
            // With no motion state, the body takes its start pose from m_startWorldTransform, and
            // Step reads the pose from the body itself.
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &pieceShape, inertia);
            info.m_startWorldTransform = At(p + centroid);
            info.m_angularDamping = 0.05f;
            auto b = std::make_unique<btRigidBody>(info);
            // Continuous collision applies to a piece that moves more than 0.03 m in one step,
            // which at 0.02 s means faster than 1.5 m/s. It then sweeps a sphere of 0.024 m radius
            // along the path.
            b->setCcdMotionThreshold(r);
            b->setCcdSweptSphereRadius(0.8f * r);
            world.addRigidBody(b.get(), D, ALL);
            pieces.push_back(std::move(b));
        }
        poses.resize(pieces.size());
    }
    static btTransform At(vec3 p) {
        return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
    }
    // The shape is borrowed, not owned: all flowers share one, and it has to outlive the objects
    // using it.
    void AddStatic(btCollisionShape* s, vec3 p, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(s);
        o->setWorldTransform(At(p));
        // Contacts with a trigger are still found but push nothing; Step recognises triggers by
        // this flag.
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        world.addCollisionObject(o.get(), trigger ? ST : SS, trigger ? (KS | KT | D | DT) : (KT | D | DT));
        // addCollisionObject leaves the object awake. Asleep, it is passed over when bounding
        // boxes are refreshed, and Bullet skips its pairs with pieces that have also gone to
        // sleep.
        o->setActivationState(ISLAND_SLEEPING);
        statics.push_back(std::move(o));
    }
    // What a direct user does each step: move the kinematic bodies, step, read the moving bodies,
    // find which trigger pairs touch.
    void Step(int s) {
        for (size_t i = 0; i < walkers.size(); ++i) motions[i]->setWorldTransform(At(L().Walker(int(i), s)));
        // Zero substeps makes Bullet advance by exactly one step of kDt, with no time carried over
        // and no interpolation.
        world.stepSimulation(kDt, 0, kDt);
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i]->isActive()) poses[i] = pieces[i]->getWorldTransform();
        touching.clear();
        for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            if (!m->getNumContacts()) continue;
            // Only pairs with at least one trigger are wanted; a piece lying on the ground is
            // passed over here.
            if (!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse())
                for (int k = 0; k < m->getNumContacts(); ++k)
                    if (m->getContactPoint(k).getDistance() <= 0) {
                        // A manifold can also keep points that are close but still apart, hence
                        // the distance test. One touching point is enough, and the break keeps the
                        // pair from being listed once per point.
                        touching.push_back({m->getBody0(), m->getBody1()});
                        break;
                    }
        }
        benchmark::DoNotOptimize(touching.data());
    }
};

// Reports the time of one step (manual timing: building and warming the world is left out).
template <class W>
void StepCase(benchmark::State& state) {
    // Every iteration builds a fresh world. The timed steps carry on the numbering of the warm-up
    // (20 to 219 after 20 steps), so the walkers do not jump when timing starts.
    for (auto _ : state) {
        auto w = std::make_unique<W>();
        const int warm = int(state.range(0));
        for (int s = 0; s < warm; ++s) w->Step(s);
        auto t0 = std::chrono::steady_clock::now();
        for (int s = warm; s < warm + kTimed; ++s) w->Step(s);
        std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        // The time of all 200 steps divided by 200, so the reported figure is one step, not the
        // whole run.
        state.SetIterationTime(d.count() / kTimed);
    }
}

void BM_PhysicsStep_Ours(benchmark::State& s) {
    StepCase<OurWorld>(s);
}
void BM_PhysicsStep_BulletDirect(benchmark::State& s) {
    StepCase<DirectWorld>(s);
}

// --- overlap queries among the flowers --------------------------------------------------------

void BM_OverlapSphere15_Ours(benchmark::State& state) {
    // Built once outside the timed loop and not stepped, so the queries meet everything in its
    // starting place.
    OurWorld w;
    size_t i = 0, found = 0;
    for (auto _ : state) {
        auto hits = Physics::OverlapSphere(L().probes[i++ % L().probes.size()], 15.0f);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    // Average hits per query, reported by both overlap cases so that their workloads can be
    // compared. Flowers alone should give about 96 away from the edges: 5,000 on 40,000 square
    // metres is 0.125 each, times a circle of 15 + 0.6 m radius.
    state.counters["hits"] = double(found) / double(state.iterations());
}

// The same question asked of Bullet directly: a probe sphere against the world, each object once.
void BM_OverlapSphere15_BulletDirect(benchmark::State& state) {
    DirectWorld w;
    btSphereShape shape(15.0f);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    struct Collect : btCollisionWorld::ContactResultCallback {
        std::vector<const btCollisionObject*> out;
        // Every mask used in DirectWorld contains DT, and the callback's own mask accepts all
        // groups by default, so the probe can meet the ground, flowers, walkers and pieces.
        Collect() { m_collisionFilterGroup = DirectWorld::DT; }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            out.push_back(b->getCollisionObject());
            return 0;
        }
    };
    size_t i = 0, found = 0;
    for (auto _ : state) {
        vec3 p = L().probes[i++ % L().probes.size()];
        probe.setWorldTransform(DirectWorld::At(p));
        Collect cb;
        w.world.contactTest(&probe, cb);
        // Bullet calls back once per contact point, so an object can be listed several times.
        // std::unique drops only neighbouring repeats, which is why the list is sorted first.
        std::sort(cb.out.begin(), cb.out.end());
        cb.out.erase(std::unique(cb.out.begin(), cb.out.end()), cb.out.end());
        found += cb.out.size();
        benchmark::DoNotOptimize(cb.out.data());
    }
    state.counters["hits"] = double(found) / double(state.iterations());
}

}  // namespace

// The iteration count is fixed because the library sees only the time of one step per iteration
// and would otherwise rebuild and warm the world many times over. The five repetitions provide the
// median.
BENCHMARK(BM_PhysicsStep_Ours)
    ->Arg(20)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(5);
BENCHMARK(BM_PhysicsStep_BulletDirect)
    ->Arg(20)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(5);
// Here a query is short and the world is built outside the loop, so the library may choose the
// iteration count.
BENCHMARK(BM_OverlapSphere15_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_OverlapSphere15_BulletDirect)->Unit(benchmark::kMicrosecond)->Repetitions(5);

BENCHMARK_MAIN();
