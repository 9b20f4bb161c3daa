// The physics step syncs a collider only when something up its parent chain changed: every kind
// of change must still reach it (the collider is then found where its object now is), and a
// collider whose chain stayed put keeps its place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class PoseSync : public testing_support::TestWorld {
  public:
    // island > field > flower (a static trigger sphere of radius 0.5 at the flower's origin).
    Object* island = nullptr;
    Object* field = nullptr;
    Object* flower = nullptr;
    SphereCollider* volume = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        Build();
    }
    void Build() {
        island = &CreateObject("island");
        field = &CreateObject("field", &island->transform);
        field->transform.localPosition = vec3(10, 0, 0);
        flower = &CreateObject("flower", &field->transform);
        flower->transform.localPosition = vec3(0, 0, 5);
        volume = &flower->AddComponent<SphereCollider>();
        volume->SetTrigger(true);
        volume->SetRadius(0.5f);
        Step();
    }
    void Step() { Frames(1, Time::fixedDeltaTime); }
    bool FoundAt(vec3 p) const {
        for (Collider* c : Physics::OverlapSphere(p, 0.1f))
            if (c == volume) return true;
        return false;
    }
};

TEST_F(PoseSync, EveryChangeUpTheChainMovesTheCollider) {
    struct Case {
        const char* what;
        std::function<void(PoseSync&)> change;
        vec3 expected;
    };
    const std::vector<Case> cases = {
        {"the top moved", [](PoseSync& t) { t.island->transform.localPosition = vec3(0, 3, 0); }, {10, 3, 5}},
        {"the middle turned", [](PoseSync& t) { t.field->transform.SetLocalEulerAngles({0, 90, 0}); },
         {15, 0, 0}},
        {"the top scaled", [](PoseSync& t) { t.island->transform.localScale = vec3(2.0f); }, {20, 0, 10}},
        {"one component of the own position", [](PoseSync& t) { t.flower->transform.localPosition.x = 1; },
         {11, 0, 5}},
        {"moved under another parent",
         [](PoseSync& t) {
             Object& other = CreateObject("other");
             other.transform.localPosition = vec3(-20, 0, 0);
             t.flower->transform.SetParent(&other.transform, false);
         },
         {-20, 0, 5}},
        {"the parent's parent changed",
         [](PoseSync& t) {
             Object& raft = CreateObject("raft");
             raft.transform.localPosition = vec3(0, 0, -30);
             t.field->transform.SetParent(&raft.transform, false);
         },
         {10, 0, -25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        Build();
        ASSERT_TRUE(FoundAt({10, 0, 5}));
        c.change(*this);
        Step();
        EXPECT_TRUE(FoundAt(c.expected));
        EXPECT_FALSE(FoundAt({10, 0, 5}));
    }
}

TEST_F(PoseSync, MovedAndPutBackBetweenStepsStaysAndASecondMoveIsSeen) {
    field->transform.localPosition = vec3(0, 0, 0);
    field->transform.localPosition = vec3(10, 0, 0);
    Step();
    EXPECT_TRUE(FoundAt({10, 0, 5}));
    // A move right after a step that saw none still reaches the next one.
    Step();
    field->transform.localPosition = vec3(10, 0, 1);
    Step();
    EXPECT_TRUE(FoundAt({10, 0, 6}));
    // A query between steps sees the move once asked to sync.
    field->transform.localPosition = vec3(10, 0, 2);
    Physics::SyncTransforms();
    EXPECT_TRUE(FoundAt({10, 0, 7}));
}

}  // namespace
