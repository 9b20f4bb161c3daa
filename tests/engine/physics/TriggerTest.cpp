// Trigger reports: order, counts, switching off, destruction and body switches while inside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Writes every trigger hook it receives as "<own object> <hook> <other object>".
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    void Write(const char* what, Collider& other) {
        log->push_back(object().name + " " + what + " " + other.object().name);
    }
    void OnTriggerEnter(Collider& o) override { Write("enter", o); }
    void OnTriggerStay(Collider& o) override { Write("stay", o); }
    void OnTriggerExit(Collider& o) override { Write("exit", o); }
};

class Triggers : public testing_support::TestWorld {
  protected:
    std::vector<std::string> log;

    // A static trigger sphere of radius 1 at x = 0 ("flower").
    Object& Flower(const std::string& name = "flower", vec3 at = vec3(0.0f)) {
        Object& o = CreateObject(name);
        o.transform.localPosition = at;
        o.AddComponent<SphereCollider>().SetTrigger(true);
        o.GetComponent<SphereCollider>()->SetRadius(1.0f);
        o.AddComponent<Recorder>().log = &log;
        return o;
    }
    // A solid kinematic body of radius 0.5 ("keeper").
    Object& Keeper(vec3 at) {
        Object& o = CreateObject("keeper");
        o.transform.localPosition = at;
        o.AddComponent<SphereCollider>().SetRadius(0.5f);
        o.AddComponent<Rigidbody>().SetKinematic(true);
        o.AddComponent<Recorder>().log = &log;
        return o;
    }
    // One frame of exactly one fixed step.
    void Step(int n = 1) { Frames(n, Time::fixedDeltaTime); }
    int Count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }
};

TEST_F(Triggers, EnterStayExitReachBothSidesInPairOrder) {
    Flower();
    Object& keeper = Keeper(vec3(-5, 0, 0));
    Step();
    EXPECT_TRUE(log.empty());
    keeper.transform.localPosition.x = 0;
    Step();
    // The flower was created first, so its side hears first.
    EXPECT_EQ(log, (std::vector<std::string>{"flower enter keeper", "keeper enter flower"}));
    log.clear();
    Step(3);
    EXPECT_EQ(Count("flower stay keeper"), 3);
    EXPECT_EQ(Count("keeper stay flower"), 3);
    EXPECT_EQ(log.size(), 6u);
    log.clear();
    keeper.transform.localPosition.x = 5;
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"flower exit keeper", "keeper exit flower"}));
}

TEST_F(Triggers, PairsWithoutBodyOrOfOneBodyNeverReport) {
    Flower("a", vec3(0.0f));
    Flower("b", vec3(0.5f, 0, 0));  // two static triggers overlapping
    Object& keeper = Keeper(vec3(20, 0, 0));
    Object& tamer = CreateObject("tamer", &keeper.transform);  // a trigger riding on the keeper's body
    tamer.AddComponent<SphereCollider>().SetTrigger(true);
    tamer.AddComponent<Recorder>().log = &log;
    Step(3);
    EXPECT_TRUE(log.empty());
    // The rider still meets other triggers, and is known to belong to the keeper's body.
    keeper.transform.localPosition = vec3(-3, 0, 0);
    Step();
    EXPECT_EQ(Count("a enter tamer"), 0);
    keeper.transform.localPosition = vec3(-1.2f, 0, 0);
    Step();
    EXPECT_EQ(Count("a enter tamer"), 1);
    EXPECT_EQ(Count("tamer enter a"), 1);
    EXPECT_EQ(tamer.GetComponent<Collider>()->attachedRigidbody(), keeper.GetComponent<Rigidbody>());
}

TEST_F(Triggers, SwitchedOffInsideExitsAtOnceAndEntersAgainWhenBack) {
    Object& flower = Flower();
    Keeper(vec3(0.0f));
    Step(2);
    log.clear();
    flower.GetComponent<SphereCollider>()->SetEnabled(false);
    // Right away, without a step: both sides are still alive and active.
    EXPECT_EQ(log, (std::vector<std::string>{"flower exit keeper", "keeper exit flower"}));
    EXPECT_TRUE(Physics::OverlapSphere(vec3(0.0f), 0.1f).size() == 1);  // only the keeper is left
    log.clear();
    Step(2);
    EXPECT_TRUE(log.empty());
    flower.GetComponent<SphereCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"flower enter keeper", "keeper enter flower"}));
}

TEST_F(Triggers, DeactivatedObjectExitsToTheSurvivorOnly) {
    Object& flower = Flower();
    Object& keeper = Keeper(vec3(0.0f));
    Step(2);
    log.clear();
    keeper.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"flower exit keeper"}));
    log.clear();
    keeper.SetActive(true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"flower enter keeper", "keeper enter flower"}));
    (void)flower;
}

TEST_F(Triggers, DestroyedInsideExitsToTheSurvivorOnly) {
    struct Case {
        const char* name;
        bool immediate;
        bool destroyFlower;
    };
    for (Case c : {Case{"deferred keeper", false, false}, Case{"immediate keeper", true, false},
                   Case{"deferred flower", false, true}}) {
        SCOPED_TRACE(c.name);
        World::Reset();
        log.clear();
        Object& flower = Flower();
        Object& keeper = Keeper(vec3(0.0f));
        Step(2);
        log.clear();
        Object& victim = c.destroyFlower ? flower : keeper;
        std::string survivor = c.destroyFlower ? "keeper" : "flower";
        std::string gone = c.destroyFlower ? "flower" : "keeper";
        if (c.immediate) {
            DestroyImmediate(victim);
        } else {
            Destroy(victim);
            EXPECT_TRUE(log.empty());  // still there until the end of the frame
            Frames(1, 0.001f);         // no fixed step in this frame, only the destruction
        }
        EXPECT_EQ(log, (std::vector<std::string>{survivor + " exit " + gone}));
        log.clear();
        Step(2);
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(Triggers, HookThatSwitchesTheOtherOffEndsThePairOnce) {
    // The flower's reaction to the keeper switches the keeper's collider off inside the delivery.
    struct Switcher : Component {
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    Object& flower = Flower();
    flower.AddComponent<Switcher>();
    Keeper(vec3(0.0f));
    Step();
    Step(2);
    // The pair ended inside its own Enter delivery: the flower heard the start and the end once, and
    // nothing stays behind.
    EXPECT_EQ(Count("flower enter keeper"), 1);
    EXPECT_EQ(Count("flower exit keeper"), 1);
    EXPECT_EQ(Count("flower stay keeper"), 0);
    EXPECT_EQ(Count("keeper enter flower"), 0);
}

TEST_F(Triggers, KinematicSwitchInsideKeepsThePair) {
    Flower();
    Object& ball = CreateObject("ball");
    ball.AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& rb = ball.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    ball.AddComponent<Recorder>().log = &log;
    Step();
    ASSERT_EQ(Count("flower enter ball"), 1);
    rb.SetKinematic(true);
    ball.GetComponent<SphereCollider>()->SetTrigger(true);
    Step(2);
    rb.SetKinematic(false);
    Step();
    EXPECT_EQ(Count("flower enter ball"), 1);
    EXPECT_EQ(Count("flower exit ball"), 0);
    EXPECT_EQ(Count("flower stay ball"), 3);
}

TEST_F(Triggers, MovedFlowerFindsASleepingBody) {
    Object& ground = CreateObject("ground");
    ground.transform.localPosition = vec3(0, -0.5f, 0);
    ground.AddComponent<BoxCollider>().SetSize(vec3(20, 1, 20));
    Object& ball = CreateObject("ball");
    ball.transform.localPosition = vec3(0, 0.3f, 0);
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& rb = ball.AddComponent<Rigidbody>();
    ball.AddComponent<Recorder>().log = &log;
    Step(200);
    ASSERT_TRUE(rb.IsSleeping());
    Object& flower = Flower("flower", vec3(5, 0.5f, 0));
    Step(2);
    EXPECT_TRUE(log.empty());
    flower.transform.localPosition = vec3(0.5f, 0.5f, 0);  // gameplay moves a flower onto the ball
    Step();
    EXPECT_EQ(Count("flower enter ball"), 1);
    EXPECT_EQ(Count("ball enter flower"), 1);
    Step(3);
    EXPECT_EQ(Count("flower stay ball"), 3);  // the ball sleeps on inside it
    flower.transform.localPosition = vec3(5, 0.5f, 0);
    Step();
    EXPECT_EQ(Count("flower exit ball"), 1);
}

// The layer matrix: a keeper on layer 2 among flowers on layers 1 and 3, layer 1 ignoring layer 2.
class Layers : public Triggers {
  protected:
    Object* keeper = nullptr;
    void SetUp() override {
        Triggers::SetUp();
        Flower("near", vec3(0.0f)).layer = 1;
        Flower("far", vec3(1.2f, 0, 0)).layer = 3;
        Physics::IgnoreLayerCollision(1, 2);
        keeper = &Keeper(vec3(-20, 0, 0));
        keeper->layer = 2;  // after its collider is in the world: the next step moves it over
    }
};

TEST_F(Layers, IgnoredLayersNeverMeetWhileOthersStillDo) {
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(2, 1));  // symmetric
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(2, 3));
    keeper->transform.localPosition = vec3(0.6f, 0, 0);  // inside both flowers
    Step(2);
    EXPECT_EQ(Count("near enter keeper") + Count("keeper enter near") + Count("near stay keeper"), 0);
    EXPECT_EQ(Count("far enter keeper"), 1);
    EXPECT_EQ(Count("keeper enter far"), 1);
    EXPECT_EQ(Count("far stay keeper"), 1);
    // Queries take their own layer mask and still see the ignored flower.
    EXPECT_EQ(Physics::OverlapSphere(vec3(0.0f), 0.1f).size(), 2u);
}

TEST_F(Layers, ChangingTheMatrixWhileInsideEndsAndStartsPairs) {
    keeper->transform.localPosition = vec3(0.6f, 0, 0);
    Step();
    Physics::IgnoreLayerCollision(1, 2, false);
    Step();
    EXPECT_EQ(Count("near enter keeper"), 1);
    EXPECT_EQ(Count("keeper enter near"), 1);
    log.clear();
    Physics::IgnoreLayerCollision(3, 2);
    Step();
    EXPECT_EQ(Count("far exit keeper"), 1);
    EXPECT_EQ(Count("keeper exit far"), 1);
    EXPECT_EQ(Count("near stay keeper"), 1);  // the other pair carries on
    EXPECT_EQ(Count("near enter keeper"), 0);
}

TEST_F(Layers, AVolumeMeetingNoLayerIsStillFoundByQueriesWhereItMoved) {
    for (int b = 0; b < kLayerCount; ++b) Physics::IgnoreLayerCollision(7, b);
    Object& bee = CreateObject("bee");
    bee.layer = 7;
    bee.transform.localPosition = vec3(10, 0, 0);
    bee.AddComponent<SphereCollider>().SetTrigger(true);
    bee.GetComponent<SphereCollider>()->SetRadius(0.5f);
    bee.AddComponent<Rigidbody>().SetKinematic(true);
    bee.AddComponent<Recorder>().log = &log;
    Step();
    EXPECT_EQ(Physics::OverlapSphere(vec3(10, 0, 0), 0.1f).size(), 1u);
    bee.transform.localPosition = vec3(0.0f);  // into the flower on layer 1
    Step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Physics::OverlapSphere(vec3(10, 0, 0), 0.1f).empty());
    std::vector<Collider*> here = Physics::OverlapSphere(vec3(0.0f), 0.1f);
    ASSERT_EQ(here.size(), 2u);
    EXPECT_EQ(&here[1]->object(), &bee);  // creation order, as for every query
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(vec3(0, 5, 0), vec3(0, -1, 0), 10, hit, 1u << 7, QueryTriggers::Collide));
    EXPECT_EQ(&hit.collider->object(), &bee);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(vec3(0, 5, 0), vec3(0, -1, 0), 10, hit, 1u << 7));  // triggers skipped
    // Once its layer meets one again it is back in the pair finding.
    Physics::IgnoreLayerCollision(7, 1, false);
    Step();
    EXPECT_EQ(Count("near enter bee"), 1);
    EXPECT_EQ(Count("bee enter near"), 1);
}

TEST_F(Layers, ResetLetsEveryLayerMeetAgain) {
    Physics::IgnoreLayerCollision(31, 31);
    Physics::ResetLayerCollisions();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(31, 31));
    Physics::IgnoreLayerCollision(4, 5);
    World::Reset();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 5));
}

}  // namespace
