/*
 * Checks events, routines, delayed calls and fixed steps, and above all when each of them ends.
 * Events are invoked directly, while routines and delayed calls move on only as the tests run
 * frames. The frame counts are chosen to fall just before and just after a deadline, so changing a
 * wait or a frame length means working them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

using Events = testing_support::TestWorld;
using Routines = testing_support::TestWorld;

struct Plain : Component {};

// The handler adds its argument, so a total of 2 shows that the first call arrived and that the 5
// sent after the owner's death did not.
TEST_F(Events, SubscriptionEndsWithItsOwner) {
    Event<int> e;
    int calls = 0;
    Object& o = CreateObject("o");
    auto& c = o.AddComponent<Plain>();
    e.Add(c, [&](int v) { calls += v; });
    e.Invoke(2);
    World::Get().DestroyImmediate(o);
    e.Invoke(5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(e.empty());
}

TEST_F(Events, InvocationWalksASnapshot) {
    Event<> e;
    int first = 0, second = 0, late = 0;
    // Captured by reference, because the first handler is added before the second one has an id to
    // remove.
    SubscriptionId secondId = 0;
    e.Add([&] {
        ++first;
        e.Remove(secondId);            // still called in this walk
        e.Add([&] { ++late; });        // called from the next walk on
    });
    secondId = e.Add([&] { ++second; });
    e.Invoke();
    EXPECT_EQ((std::array{first, second, late}), (std::array{1, 1, 0}));
    e.Invoke();
    // The second walk adds another late handler, but only the one from the first walk runs, so
    // `late` is 1 and not 2.
    EXPECT_EQ((std::array{first, second, late}), (std::array{2, 1, 1}));
}

TEST_F(Events, StaticEventsAreClearedByReset) {
    // Static, so it outlives the world; its handler has no owner whose death would remove it, and
    // only the reset can.
    static Event<> shared;
    shared.Add([] {});
    World::Reset();
    EXPECT_TRUE(shared.empty());
}

// `stage` tells which wait a routine has passed, so the tests can read its progress from outside.
struct Waiter : Component {
    int stage = 0;
    Routine GameWait() {
        stage = 1;
        co_await WaitSeconds(1.0);
        stage = 2;
    }
    Routine RealWait() {
        stage = 1;
        co_await WaitRealSeconds(1.0);
        stage = 2;
        co_await NextFrame();
        stage = 3;
    }
};

TEST_F(Routines, GameTimeWaitStopsWithTimeScaleRealTimeDoesNot) {
    auto& g = CreateObject("g").AddComponent<Waiter>();
    auto& r = CreateObject("r").AddComponent<Waiter>();
    g.StartRoutine(g.GameWait());
    r.StartRoutine(r.RealWait());
    EXPECT_EQ(g.stage, 1);  // runs at once up to its first wait
    Time::timeScale = 0;
    Frames(70);
    EXPECT_EQ(g.stage, 1);
    EXPECT_EQ(r.stage, 3);
    Time::timeScale = 1;
    // The 70 frames at time scale 0 must not count: 59 more leave the 1 s wait unfinished, and the
    // next 2 carry it over.
    Frames(59);
    EXPECT_EQ(g.stage, 1);
    Frames(2);
    EXPECT_EQ(g.stage, 2);
}

TEST_F(Routines, OwnerDeathOrDeactivationEndsTheRoutine) {
    auto& a = CreateObject("a").AddComponent<Waiter>();
    auto& b = CreateObject("b").AddComponent<Waiter>();
    a.StartRoutine(a.GameWait());
    b.StartRoutine(b.GameWait());
    Ref<Waiter> ra = &a;
    World::Get().Destroy(a.object());
    b.object().SetActive(false);
    Frames(1);
    // Waking the object again does not bring its routine back: 120 frames later the stage is still
    // 1.
    b.object().SetActive(true);
    Frames(120);
    EXPECT_FALSE(ra);
    EXPECT_EQ(b.stage, 1);
}

TEST_F(Routines, InvokeRunsOnceAfterDelayAndCancelStopsIt) {
    auto& c = CreateObject("c").AddComponent<Plain>();
    int once = 0, repeated = 0, cancelled = 0;
    c.Invoke("once", 0.5f, [&] { ++once; });
    c.InvokeRepeating("rep", 0.25f, 0.25f, [&] { ++repeated; });
    c.Invoke("cancel", 0.1f, [&] { ++cancelled; });
    c.CancelInvoke("cancel");
    EXPECT_TRUE(c.IsInvoking("once"));
    // 61 frames of 1/60 s pass 1 s with one frame to spare for rounding, so the repeating call
    // falls due at 0.25, 0.5, 0.75 and 1.0 s.
    Frames(61, 1.0f / 60.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(c.IsInvoking("once"));
}

// A fast-forward is time passing for the game-time waits alone: what is due resumes at the next
// frame, what is not keeps its rest, and real-time waits are not touched.
TEST_F(Routines, FastForwardPassesGameTimeForWaitsAndDelayedCalls) {
    auto& g = CreateObject("g").AddComponent<Waiter>();
    auto& r = CreateObject("r").AddComponent<Waiter>();
    g.StartRoutine(g.GameWait());
    r.StartRoutine(r.RealWait());
    int called = 0;
    g.Invoke("later", 2.0f, [&] { ++called; });
    World::Get().FastForward(0.9);
    Frames(1, 0.05f);
    EXPECT_EQ(g.stage, 1) << "0.95 s of the 1 s wait have passed";
    EXPECT_EQ(called, 0);
    World::Get().FastForward(1.0);
    EXPECT_EQ(g.stage, 1) << "nothing resumes outside a frame";
    Frames(1, 0.05f);
    EXPECT_EQ(g.stage, 2);
    EXPECT_EQ(called, 1) << "2.05 s of the 2 s delay have passed";
    EXPECT_EQ(r.stage, 1) << "a real-time wait sees only the 0.1 s of real frames";
}

TEST_F(Routines, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& c = CreateObject("c").AddComponent<Counter>();
    // A frame of zero length lets the component start without any game time passing, so the step
    // count begins at 0.
    Frames(1, 0.0f);  // Start
    Frames(10, 0.1f);  // 1 s of game time at a 0.02 s interval
    EXPECT_EQ(c.steps, 50);
    Time::timeScale = 0;
    Frames(10, 0.1f);
    EXPECT_EQ(c.steps, 50);
}

}  // namespace
