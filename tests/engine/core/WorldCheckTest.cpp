// The engine's half of the world check (every transform finite) and the routine waits it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/core/WorldCheck.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// The tests expect messages that name one object by its path. Two equal branches show that the
// path tells them apart, because every expected text carries the index of one particular flower.
class TransformCheck : public testing_support::TestWorld {
  protected:
    // Field/Flower, Field/Flower/Content, Field/Flower, Field/Flower/Content: two flowers that
    // share a name, as the island builder makes them.
    void SetUp() override {
        TestWorld::SetUp();
        Object& field = CreateObject("Field");
        for (int i = 0; i < 2; ++i) {
            Object& flower = CreateObject("Flower", &field.transform);
            // The flowers stand at x = 0 and x = 3, finite values, so a failure can come only from
            // what a test changes.
            flower.transform.localPosition = {float(i) * 3, 0, 1};
            content[i] = &CreateObject("Content", &flower.transform);
        }
    }
    // Not owned here: each SetUp points these at the objects it has just created, index 0 under
    // the first flower and 1 under the second.
    Object* content[2] = {};
};

TEST_F(TransformCheck, AFiniteWorldPasses) {
    // A passing check leaves the message empty, so a text there means a failure.
    CheckResult r = CheckTransforms();
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.message.empty());
}

TEST_F(TransformCheck, TheFirstNonFiniteFieldIsNamedWithItsObject) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        // Receives the transform of the second flower's content and may reach its parent from
        // there.
        std::function<void(Transform&)> spoil;
        std::string message;
    };
    // The expected text names one component. The first case sets all three parts of the scale to
    // nan and still expects x, the first of them.
    const Case cases[] = {
        {"a scale of nan", [&](Transform& t) { t.localScale = vec3(nan); },
         "world check failed: object 'Field/Flower[1]/Content' localScale.x is nan"},
        {"a position of -inf in z", [&](Transform& t) { t.localPosition.z = -inf; },
         "world check failed: object 'Field/Flower[1]/Content' localPosition.z is -inf"},
        {"a rotation of nan", [&](Transform& t) { t.localRotation.w = nan; },
         "world check failed: object 'Field/Flower[1]/Content' localRotation.w is nan"},
        // Each factor is finite; the world position they make is not.
        {"a world position beyond float",
         [&](Transform& t) {
             // The parent's scale multiplies the child's position: 1e30 * 1e30 = 1e60, far above
             // the float limit of about 3.4e38, so the product becomes inf.
             t.parent()->localScale = vec3(1e30f);
             t.localPosition = {1e30f, 0, 0};
         },
         "world check failed: object 'Field/Flower[1]/Content' position.x is inf"},
    };
    for (const Case& c : cases) {
        // Builds the tree anew, so the damage of one case does not reach the next. The expected
        // paths say Field without an index, which needs a single root of that name.
        SetUp();
        c.spoil(content[1]->transform);
        CheckResult r = CheckTransforms();
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
    }
}

TEST_F(TransformCheck, ABrokenParentIsNamedBeforeTheChildrenItSpoils) {
    // The nan passes on to the world position of the content below. The message must still point
    // at the local field where it started, or a maintainer would search in the wrong object.
    content[0]->transform.parent()->localPosition.y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CheckTransforms().message,
              "world check failed: object 'Field/Flower[0]' localPosition.y is nan");
}

TEST_F(TransformCheck, InactiveObjectsAreCheckedToo) {
    // Deactivated before it is spoiled, so the check has to visit an object that is already
    // inactive.
    content[0]->SetActive(false);
    content[0]->transform.localScale.y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(CheckTransforms().ok);
}

TEST_F(TransformCheck, PathsGiveAnIndexOnlyToSharedNames) {
    // Content gets no index although two objects have that name: only siblings count, and each
    // stands alone under its flower.
    Object& lone = CreateObject("Lone", &content[1]->transform);
    EXPECT_EQ(ObjectPath(lone), "Field/Flower[1]/Content/Lone");
    EXPECT_EQ(ObjectPath(*content[0]), "Field/Flower[0]/Content");
    CreateObject("Field");  // a second root of that name
    // The path of an unchanged object now differs, because the index depends on the siblings
    // present at the time of the call.
    EXPECT_EQ(ObjectPath(*content[0]), "Field[0]/Flower[0]/Content");
}

// Two kinds of wait: Nap ends after a stretch of game time, while Blink waits for frames and never
// ends by itself.
struct Sleeper : Component {
    Routine Nap(double seconds) { co_await WaitSeconds(seconds); }
    Routine Blink() {
        for (;;) co_await NextFrame();
    }
};

using RoutineWaitsTest = testing_support::TestWorld;

TEST_F(RoutineWaitsTest, CountsLiveRoutinesAndTheGameTimeLeft) {
    Object& o = CreateObject("o");
    auto& s = o.AddComponent<Sleeper>();
    World& w = World::Get();
    // Without routines the time left is infinite, not zero, so a caller looking for the nearest
    // wake-up needs no special case.
    EXPECT_EQ(w.RoutinesOf(s).count, 0);
    EXPECT_TRUE(std::isinf(w.RoutinesOf(s).gameSecondsLeft));

    s.StartRoutine(s.Blink());
    EXPECT_EQ(w.RoutinesOf(s).count, 1);
    EXPECT_TRUE(std::isinf(w.RoutinesOf(s).gameSecondsLeft)) << "a frame wait is no game-time wait";

    s.StartRoutine(s.Nap(300));
    s.StartRoutine(s.Nap(10));
    // Four frames of 0.25 s make 1 s of game time. The naps have 299 s and 9 s left, and the
    // smaller one is reported; Blink adds to the count only.
    Frames(4, 0.25f);
    EXPECT_EQ(w.RoutinesOf(s).count, 3);
    EXPECT_NEAR(w.RoutinesOf(s).gameSecondsLeft, 9.0, 1e-6);

    o.SetActive(false);  // the routines end at the next step: none will resume
    // No frame has run since the object was switched off, so the count already leaves out routines
    // that have yet to be ended.
    EXPECT_EQ(w.RoutinesOf(s).count, 0);
}

TEST_F(RoutineWaitsTest, StoppedRoutinesDoNotCount) {
    auto& s = CreateObject("o").AddComponent<Sleeper>();
    RoutineHandle h = s.StartRoutine(s.Nap(5));
    // Here too the count drops at once, without a frame in between.
    s.StopRoutine(h);
    EXPECT_EQ(World::Get().RoutinesOf(s).count, 0);
}

}  // namespace
