// Rigid bodies on the ground mesh, forces, kinematic switching, queries and repeatability.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class Bodies : public testing_support::TestWorld {
  protected:
    void Step(int n = 1) { Frames(n, Time::fixedDeltaTime); }

    // A flat 40 m square of ground at height 0, as a triangle mesh whose faces point up.
    Object& Ground() {
        Object& g = CreateObject("ground");
        std::vector<vec3> p;
        std::vector<uint32_t> idx;
        const int n = 8;
        for (int z = 0; z <= n; ++z)
            for (int x = 0; x <= n; ++x) p.push_back(vec3(-20 + 40.0f * x / n, 0, -20 + 40.0f * z / n));
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
                idx.insert(idx.end(), {a, c, b, b, c, d});
            }
        g.AddComponent<MeshCollider>().SetMesh(p, idx);
        return g;
    }
    // A petal-like convex piece made from points (a 0.6 m box of corners, repeated as a flat mesh does).
    Object& Piece(vec3 at) {
        Object& o = CreateObject("piece");
        o.transform.localPosition = at;
        std::vector<vec3> pts;
        for (int rep = 0; rep < 3; ++rep)
            for (int i = 0; i < 8; ++i)
                pts.push_back(vec3(i & 1 ? 0.3f : -0.3f, i & 2 ? 0.3f : -0.3f, i & 4 ? 0.3f : -0.3f) +
                              vec3(1, 0, 0));
        auto& mc = o.AddComponent<MeshCollider>();
        mc.SetConvex(true);
        mc.SetMesh(pts);
        o.AddComponent<Rigidbody>();
        return o;
    }
};

TEST_F(Bodies, ConvexPieceFallsOntoGroundMeshAndRests) {
    Ground();
    Object& piece = Piece(vec3(0, 5, 0));
    auto* rb = piece.GetComponent<Rigidbody>();
    // The mass centre is the hull's centroid, one metre off the object's origin.
    EXPECT_NEAR(rb->centerOfMass().x, 1.0f, 1e-5f);
    Step(150);
    // Resting on one of its faces (it may tumble on landing): the centroid 0.3 m, plus Bullet's
    // margin, above the ground and not below it; the object still 1 m from its mass centre.
    EXPECT_NEAR(rb->worldCenterOfMass().y, 0.32f, 0.03f);
    EXPECT_NEAR(glm::length(piece.transform.position() - rb->worldCenterOfMass()), 1.0f, 1e-4f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
}

TEST_F(Bodies, APieceFallsThroughGroundOfALayerItIgnores) {
    struct Case {
        bool ignore;
        bool lands;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.ignore ? "ignored" : "meeting");
        World::Reset();
        Physics::IgnoreLayerCollision(5, 0, c.ignore);
        Ground();
        Object& piece = Piece(vec3(0, 3, 0));
        piece.layer = 5;
        Step(120);
        float y = piece.GetComponent<Rigidbody>()->worldCenterOfMass().y;
        if (c.lands)
            EXPECT_NEAR(y, 0.32f, 0.03f);
        else
            EXPECT_LT(y, -5.0f);
    }
}

TEST_F(Bodies, ContinuousDetectionStopsAFastSmallPieceAtThinGround) {
    for (auto mode : {CollisionDetectionMode::ContinuousSpeculative, CollisionDetectionMode::Continuous}) {
        World::Reset();
        Ground();
        Object& o = CreateObject("pebble");
        o.transform.localPosition = vec3(0, 3, 0);
        o.AddComponent<SphereCollider>().SetRadius(0.05f);
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetCollisionDetectionMode(mode);
        rb.SetVelocity(vec3(0, -300, 0));  // 6 m per step against a 10 cm ball
        Step(5);
        EXPECT_GT(o.transform.position().y, -0.1f);
    }
}

TEST_F(Bodies, ForcesApplyOverTheNextStepOnly) {
    Object& o = CreateObject("piece");
    o.AddComponent<SphereCollider>();
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetMass(2.0f);
    rb.AddForce(vec3(0, 900, 0));                            // 450 m/s^2 for one 0.02 s step
    rb.AddForce(vec3(10, 0, 0), ForceMode::VelocityChange);  // at once
    Step();
    const float dt = Time::fixedDeltaTime;
    EXPECT_NEAR(rb.velocity().y, (450.0f - 9.81f) * dt, 1e-3f);
    EXPECT_NEAR(rb.velocity().x, 10.0f, 1e-4f);
    Step();
    EXPECT_NEAR(rb.velocity().y, (450.0f - 2 * 9.81f) * dt, 1e-3f);  // the force is gone
    rb.AddTorque(vec3(0, 10, 0), ForceMode::Impulse);
    Step();
    EXPECT_GT(rb.angularVelocity().y, 0.1f);
}

TEST_F(Bodies, PinnedCenterOfMassIsWhatTheBodyTurnsAbout) {
    Object& o = CreateObject("paddle");
    o.AddComponent<BoxCollider>().SetSize(vec3(2, 0.2f, 0.2f));
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetCenterOfMass(vec3(1, 0, 0));  // at the paddle's right end
    EXPECT_EQ(rb.centerOfMass(), vec3(1, 0, 0));
    rb.SetAngularVelocity(vec3(0, 3, 0));
    Step(20);
    // The mass centre stays put while the object's origin swings round it at one metre.
    EXPECT_NEAR(glm::length(rb.worldCenterOfMass() - vec3(1, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(o.transform.position() - vec3(1, 0, 0)), 1.0f, 1e-3f);
    EXPECT_GT(glm::length(o.transform.position()), 0.5f);
    rb.ResetCenterOfMass();
    EXPECT_EQ(rb.centerOfMass(), vec3(0.0f));
}

TEST_F(Bodies, KinematicSwitchAtRunTime) {
    Ground();
    Object& o = CreateObject("ball");
    o.transform.localPosition = vec3(0, 5, 0);
    o.AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& rb = o.AddComponent<Rigidbody>();
    Step(10);
    float fallen = o.transform.position().y;
    EXPECT_LT(fallen, 4.9f);
    rb.SetKinematic(true);
    rb.AddForce(vec3(0, 1000, 0));  // ignored while kinematic
    Step(10);
    EXPECT_EQ(o.transform.position().y, fallen);
    // Gameplay code moves a kinematic body; the physics world follows it.
    o.transform.localPosition = vec3(3, 2, 0);
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(vec3(3, 10, 0), vec3(0, -1, 0), 20, hit));
    EXPECT_EQ(hit.collider, o.GetComponent<Collider>());
    EXPECT_NEAR(hit.point.y, 2.25f, 1e-3f);
    // Dynamic again: it falls, from where it was put.
    rb.SetKinematic(false);
    Step(100);
    EXPECT_NEAR(o.transform.position().y, 0.25f, 0.05f);
    EXPECT_NEAR(o.transform.position().x, 3.0f, 0.05f);
}

TEST_F(Bodies, KinematicBodyPushesDynamicAndDynamicTeleportsWithTransform) {
    Object& pusher = CreateObject("pusher");
    pusher.AddComponent<BoxCollider>().SetSize(vec3(1.0f));
    pusher.AddComponent<Rigidbody>().SetKinematic(true);
    Object& ball = CreateObject("ball");
    ball.transform.localPosition = vec3(1.5f, 0, 0);
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    for (int i = 0; i < 10; ++i) {
        pusher.transform.localPosition.x += 0.1f;
        Step();
    }
    EXPECT_GT(ball.transform.position().x, 1.9f);
    EXPECT_GT(rb.velocity().x, 0.5f);
    ball.transform.localPosition = vec3(50, 0, 0);
    Step();
    EXPECT_GT(ball.transform.position().x, 50.0f);
    EXPECT_LT(ball.transform.position().x, 51.0f);
}

TEST_F(Bodies, RaycastPicksGroundThroughTriggersAndHonoursLayers) {
    Ground();
    Object& flower = CreateObject("flower");
    flower.transform.localPosition = vec3(2, 1, 2);
    flower.AddComponent<SphereCollider>().SetTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(vec3(2, 10, 2), vec3(0, -2, 0), 100, hit));
    EXPECT_EQ(hit.collider->object().name, "ground");
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    ASSERT_TRUE(
        Physics::Raycast(vec3(2, 10, 2), vec3(0, -1, 0), 100, hit, kAllLayers, QueryTriggers::Collide));
    EXPECT_EQ(hit.collider->object().name, "flower");
    World::Get().Find("ground")->layer = 3;
    EXPECT_FALSE(Physics::Raycast(vec3(2, 10, 2), vec3(0, -1, 0), 100, hit, ~(1u << 3)));
    EXPECT_FALSE(Physics::Raycast(vec3(2, 10, 2), vec3(0, -1, 0), 5, hit));  // too short
}

TEST_F(Bodies, OverlapSphereIsExactPerShape) {
    struct Case {
        const char* name;
        vec3 probe;
        float radius;
        bool expected;
    };
    Object& box = CreateObject("box");  // 2 x 2 x 2, turned 45 degrees about y
    box.transform.localRotation = Euler(0, 45, 0);
    box.AddComponent<BoxCollider>().SetSize(vec3(2.0f));
    Object& cap = CreateObject("capsule");  // along x, 4 m long, radius 0.5, at z = 10
    cap.transform.localPosition = vec3(0, 0, 10);
    auto& cc = cap.AddComponent<CapsuleCollider>();
    cc.SetDirection(CapsuleCollider::X);
    cc.SetHeight(4);
    Object& big = CreateObject("scaled sphere");  // radius 0.5 scaled by 3
    big.transform.localPosition = vec3(0, 0, -10);
    big.transform.localScale = vec3(3.0f, 1.0f, 1.0f);
    big.AddComponent<SphereCollider>();
    Ground().transform.localPosition = vec3(0, -20, 0);  // moved after creation: synced below
    Physics::SyncTransforms();
    Piece(vec3(0, 0, 20));                 // a 0.6 m hull whose middle is at (1, 0, 20)
    const float corner = std::sqrt(2.0f);  // the turned box reaches this far along x
    for (Case c : {Case{"box corner inside", vec3(corner + 0.4f, 0, 0), 0.45f, true},
                   Case{"box corner outside", vec3(corner + 0.5f, 0, 0), 0.45f, false},
                   Case{"capsule cap end", vec3(2.4f, 0, 10), 0.45f, true},
                   Case{"capsule beyond cap", vec3(2.6f, 0, 10), 0.05f, false},
                   Case{"capsule side", vec3(0, 0.9f, 10), 0.45f, true},
                   Case{"scaled sphere", vec3(0, 1.45f, -10), 0.1f, true},
                   Case{"scaled sphere outside", vec3(0, 1.7f, -10), 0.1f, false},
                   Case{"ground mesh just below", vec3(5, -19.6f, 5), 0.45f, true},
                   Case{"ground mesh just out of reach", vec3(5, -19.5f, 5), 0.45f, false},
                   Case{"hull face (with its margin)", vec3(1.7f, 0, 20), 0.45f, true},
                   Case{"hull face out of reach", vec3(1.85f, 0, 20), 0.45f, false},
                   Case{"hull wholly inside", vec3(1, 0, 20), 3.0f, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics::OverlapSphere(c.probe, c.radius).size(), c.expected ? 1u : 0u);
    }
}

// Five hundred flowers scattered by the seeded random source; returns the overlap result as names.
std::vector<std::string> ScatterAndQuery() {
    for (int i = 0; i < 500; ++i) {
        Object& o = CreateObject("f" + std::to_string(i));
        o.transform.localPosition = vec3(Random::Range(-50.0f, 50.0f), 0, Random::Range(-50.0f, 50.0f));
        o.AddComponent<SphereCollider>().SetTrigger(true);
    }
    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapSphere(vec3(0.0f), 15))
        names.push_back(c->object().name + "#" + std::to_string(c->serial()));
    return names;
}

TEST_F(Bodies, OverlapOrderIsCreationOrderAndRepeats) {
    auto first = ScatterAndQuery();
    ASSERT_GT(first.size(), 20u);
    // Ordered by creation, whatever the broadphase's own order.
    auto hits = Physics::OverlapSphere(vec3(0.0f), 15);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1]->serial(), hits[i]->serial());
    // Moving things around and back does not change it; a fresh world with the same seed repeats it.
    for (Collider* c : hits) c->SetEnabled(false);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) (*it)->SetEnabled(true);
    std::vector<std::string> again;
    for (Collider* c : Physics::OverlapSphere(vec3(0.0f), 15))
        again.push_back(c->object().name + "#" + std::to_string(c->serial()));
    EXPECT_EQ(again, first);
    testing_support::ResetEngine(dataDir);
    EXPECT_EQ(ScatterAndQuery(), first);
}

// A small pile of pieces and balls thrown at the ground; returns every final position.
std::vector<vec3> RunPile() {
    Object& g = CreateObject("ground");
    g.AddComponent<BoxCollider>().SetSize(vec3(40, 1, 40));
    g.transform.localPosition = vec3(0, -0.5f, 0);
    std::vector<Object*> things;
    for (int i = 0; i < 40; ++i) {
        Object& o = CreateObject("p");
        o.transform.localPosition =
            vec3(Random::Range(-2.0f, 2.0f), 1 + i * 0.3f, Random::Range(-2.0f, 2.0f));
        o.transform.localRotation = Euler(Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0);
        if (i % 2)
            o.AddComponent<BoxCollider>().SetSize(vec3(0.4f));
        else
            o.AddComponent<SphereCollider>().SetRadius(0.2f);
        o.AddComponent<Rigidbody>().AddTorque(vec3(0, 3, 0), ForceMode::Impulse);
        things.push_back(&o);
    }
    for (int f = 0; f < 120; ++f) World::Get().Frame(1.0f / 60.0f);
    std::vector<vec3> out;
    for (Object* o : things) out.push_back(o->transform.position());
    return out;
}

TEST_F(Bodies, SameSeedAndFrameTimesRepeatBitForBit) {
    auto a = RunPile();
    testing_support::ResetEngine(dataDir);
    auto b = RunPile();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "piece " << i;
}

}  // namespace
