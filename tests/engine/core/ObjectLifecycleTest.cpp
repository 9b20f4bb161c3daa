/*
 * Checks the life of objects and components: the order of their hooks, activation, destruction,
 * scene loading and transforms. Most hook tests attach a Recorder, run frames and compare the
 * shared journal with the expected lines, so both the order and the number of calls matter. Other
 * tests use small components that call back into the world from inside a hook, where the change
 * has to be refused, put off or carried out at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Shared by the recorders of a test and emptied in SetUp, since it would otherwise carry lines
// over from the test before.
std::vector<std::string> journal;

// Writes every hook it receives into the journal, prefixed with its object's name.
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) { journal.push_back(object().name + "." + hook); }
};

// Finds its sibling in Awake: proves the build defers Awake until the tree is complete.
class SiblingFinder : public Component {
public:
    bool sawSibling = false;
    void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
};

class Lifecycle : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        journal.clear();
    }
};

// Calls for a frame from inside a frame. If the world let it through, each inner frame would
// update this component again and the calls would never end.
struct Reenters : Component {
    int updates = 0;
    void Update() override {
        ++updates;
        World::Get().Frame(0.1f);
    }
};

// Misuse of the world is refused with what the caller did wrong: a checked build stops there, a
// shipped one logs the reason and goes on without doing it.
TEST_F(Lifecycle, MisuseOfTheWorldIsRefusedWithWhatTheCallerDidWrong) {
    // `reason` serves both builds: as the pattern matched against the dying process's output, and
    // as the text looked for in the log.
    struct Case {
        const char* what;
        std::function<void()> misuse;
        const char* reason;
    } cases[] = {
        {"a frame inside a frame",
         [] {
             auto& r = CreateObject("r").AddComponent<Reenters>();
             World::Get().Frame(0.1f);
             EXPECT_EQ(r.updates, 1) << "the inner frame did not run";
         },
         "World::Frame called while a frame runs"},
        {"a scene nobody registered", [] { World::Get().LoadScene(42); }, "no scene has that index"},
        {"a build ended twice", [] { World::Get().EndBuild(); }, "World::EndBuild without its BeginBuild"},
    };
    for (const Case& c : cases) {
        if constexpr (kCheckedBuild) {
            // The misuse runs in a child process that is expected to die, so this test's own world
            // is left as it was.
            EXPECT_DEATH(c.misuse(), c.reason) << c.what;
        } else {
            LogCapture log;
            c.misuse();
            EXPECT_TRUE(log.Contains(c.reason, true)) << c.what;
        }
    }
}

// Awake and OnEnable run while the component is being added; Start waits for the first frame and
// comes once, ahead of the first Update.
TEST_F(Lifecycle, HooksRunInFrameOrder) {
    Object& o = CreateObject("a");
    o.AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(Lifecycle, BuildDefersAwakeUntilTreeIsComplete) {
    Templates::Register("pair", [](Object& root) {
        // Added before the Recorder on purpose: if Awake ran at once, the finder would look for a
        // sibling that does not exist yet.
        auto& f = root.AddComponent<SiblingFinder>();
        (void)f;
        root.AddComponent<Recorder>();
    });
    Object* o = Instantiate("pair", vec3(1, 2, 3));
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->GetComponent<SiblingFinder>()->sawSibling);
    EXPECT_EQ(o->transform.position(), vec3(1, 2, 3));
    // An unknown template name gives null, so callers have to check the result.
    EXPECT_EQ(Instantiate("missing"), nullptr);
}

TEST_F(Lifecycle, DestroyIsDeferredAndHandlesReadEmptyAfterwards) {
    Object& parent = CreateObject("p");
    Object& child = CreateObject("c", &parent.transform);
    parent.AddComponent<Recorder>();
    auto& rc = child.AddComponent<Recorder>();
    Ref<Object> rp = &parent;
    Ref<Recorder> rrc = &rc;
    // Drops the hooks from creation; the check below also reads just the last four lines, because
    // the parent still gets its ordinary hooks in the frame that ends with its destruction.
    journal.clear();

    World::Get().Destroy(parent);
    EXPECT_TRUE(rp);  // still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rrc);
    // Children go first; each component gets OnDisable then OnDestroy.
    std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

// The killer looks at its handle inside the same Update that destroys the victim, so the handle
// has to empty at once and not at the end of the frame.
TEST_F(Lifecycle, DestroyImmediateEmptiesHandlesAtOnceEvenDuringUpdate) {
    struct Killer : Component {
        Ref<Object> victim;
        bool sawEmpty = false;
        void Update() override {
            if (victim) {
                World::Get().DestroyImmediate(*victim);
                sawEmpty = !victim;
            }
        }
    };
    Object& victim = CreateObject("v");
    victim.AddComponent<Recorder>();
    auto& k = CreateObject("k").AddComponent<Killer>();
    k.victim = &victim;
    // In the second frame the handle is already empty and the killer skips its work, while the
    // world has to get on without the victim.
    Frames(2);
    EXPECT_TRUE(k.sawEmpty);
    EXPECT_EQ(World::Get().Find("v"), nullptr);
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    Object& parent = CreateObject("p");
    parent.SetActive(false);
    // Created under an inactive parent: the child is active itself but not in the hierarchy, so
    // Awake is held back until the parent is switched on.
    Object& child = CreateObject("c", &parent.transform);
    child.AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
    EXPECT_FALSE(child.activeInHierarchy());
    // Switching the parent off does not change the child's own flag, which is why it wakes again
    // together with the parent.
    EXPECT_TRUE(child.activeSelf());
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto& r = CreateObject("a").AddComponent<Recorder>();
    r.SetEnabled(false);
    // Removes Awake, OnEnable and OnDisable, so what follows comes from the disabled time and the
    // second enabling alone.
    journal.clear();
    Frames(2);
    EXPECT_TRUE(journal.empty());
    r.SetEnabled(true);
    Frames(1);
    // Start has not run yet, so it comes in the first frame after enabling; Awake is not repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

// Outside a frame a scene loads at once, so the objects can be looked up right after the call.
// Loading scene 1 removes what scene 0 built, except for the object marked persistent.
TEST_F(Lifecycle, SceneLoadKeepsPersistentObjects) {
    World::Get().RegisterScene(0, [] { CreateObject("loader").AddComponent<Recorder>(); });
    World::Get().RegisterScene(1, [] { CreateObject("game"); });
    World::Get().LoadScene(0);
    CreateObject("keep").MarkPersistent();
    ASSERT_NE(World::Get().Find("loader"), nullptr);
    World::Get().LoadScene(1);
    EXPECT_EQ(World::Get().Find("loader"), nullptr);
    EXPECT_NE(World::Get().Find("keep"), nullptr);
    EXPECT_NE(World::Get().Find("game"), nullptr);
    EXPECT_EQ(World::Get().activeScene(), 1);
}

TEST_F(Lifecycle, SceneLoadRequestedInAFrameHappensAtItsEnd) {
    struct Loader : Component {
        // Asked for in the middle of a frame, when destroying the old scene would remove the very
        // component that is running, so the world waits until the frame is over.
        void Update() override { World::Get().LoadScene(1); }
    };
    World::Get().RegisterScene(1, [] { CreateObject("game"); });
    CreateObject("loader").AddComponent<Loader>();
    Frames(1);
    EXPECT_EQ(World::Get().activeScene(), 1);
    EXPECT_EQ(World::Get().Find("loader"), nullptr);
}

// The second request comes from an Awake while scene 0 is still being built. It has to wait for
// that load to finish and then replace its result, leaving scene 1 active and the loader gone.
TEST_F(Lifecycle, SceneLoadAskedForDuringALoadFollowsIt) {
    struct Loader : Component {
        void Awake() override { World::Get().LoadScene(1); }
    };
    World::Get().RegisterScene(0, [] { CreateObject("loader").AddComponent<Loader>(); });
    World::Get().RegisterScene(1, [] { CreateObject("game"); });
    World::Get().LoadScene(0);
    EXPECT_EQ(World::Get().activeScene(), 1);
    EXPECT_EQ(World::Get().Find("loader"), nullptr);
    EXPECT_NE(World::Get().Find("game"), nullptr);
}

TEST_F(Lifecycle, FindByTypeAndNameSkipsInactive) {
    Object& a = CreateObject("a");
    a.AddComponent<Recorder>();
    a.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    // With `true` the search takes in inactive objects too.
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(World::Get().Find("a"), nullptr);
}

// The child's world position is scale, then rotation, then offset: (0, 0, 1) doubled is (0, 0, 2),
// turned to (2, 0, 0), moved to (12, 0, 0).
TEST_F(Lifecycle, TransformComposesParentPoseAndKeepsWorldPoseOnReparent) {
    Object& p = CreateObject("p");
    p.transform.localPosition = vec3(10, 0, 0);
    p.transform.localRotation = Euler(0, 90, 0);
    p.transform.localScale = vec3(2);
    Object& c = CreateObject("c", &p.transform);
    c.transform.localPosition = vec3(0, 0, 1);
    vec3 w = c.transform.position();
    EXPECT_NEAR(w.x, 12, 1e-4);  // +90 yaw turns forward (+Z) to right (+X)
    EXPECT_NEAR(w.z, 0, 1e-4);
    c.transform.SetParent(nullptr);
    EXPECT_NEAR(glm::distance(c.transform.position(), w), 0, 1e-4);
    // Without a parent the local scale has to take over the factor 2 that the parent supplied.
    EXPECT_NEAR(c.transform.localScale.x, 2, 1e-4);
    EXPECT_EQ(p.transform.childCount(), 0);
    c.transform.SetParent(&p.transform);
    EXPECT_EQ(p.transform.Find("c"), &c.transform);
}

// A shrink animation leaves a parent at scale 0 (a flower's death clip does this to its model's
// holder); whatever is placed or re-parented under it then must stay finite and keep the pose the
// caller meant, not turn NaN.
TEST_F(Lifecycle, PlacingUnderACollapsedParentStaysFinite) {
    Templates::Register("leaf", [](Object&) {});
    struct Case {
        const char* why;
        vec3 parentScale;
    };
    // Each scale breaks a plain division in its own way; 1e-30 is not equal to zero, so a simple
    // test for zero would let it pass.
    const Case cases[] = {
        {"all axes at zero", vec3(0.0f)},
        {"one axis at zero", vec3(1, 0, 1)},
        {"negative zero", vec3(-0.0f)},
        {"below float precision", vec3(1e-30f)},
    };
    for (const Case& k : cases) {
        Object& p = CreateObject("p");
        p.transform.localPosition = vec3(3, 1, -2);
        p.transform.localRotation = Euler(0, 140, 0);
        p.transform.localScale = k.parentScale;
        // Placed exactly at the parent's own pose, so the expected local pose is known whatever
        // the scale: no offset and no rotation.
        Object* made = Instantiate("leaf", p.transform.position(), p.transform.rotation(), &p.transform);
        ASSERT_NE(made, nullptr) << k.why;
        EXPECT_NEAR(glm::length(made->transform.localPosition), 0, 1e-4) << k.why;
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product.
        EXPECT_NEAR(std::abs(glm::dot(made->transform.localRotation, quat(1, 0, 0, 0))), 1, 1e-4) << k.why;
        Object& loose = CreateObject("loose");
        // Away from the parent, so that converting to local space would really divide a distance
        // by the collapsed scale.
        loose.transform.localPosition = vec3(5, 0, 5);
        loose.transform.SetParent(&p.transform);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(std::isfinite(loose.transform.localPosition[i])) << k.why;
            EXPECT_TRUE(std::isfinite(loose.transform.localScale[i])) << k.why;
        }
        // Growing the parent back gives the child its meant place.
        p.transform.localScale = vec3(1.0f);
        EXPECT_NEAR(glm::distance(made->transform.position(), vec3(3, 1, -2)), 0, 1e-4) << k.why;
        DestroyImmediate(p);
        DestroyImmediate(loose);
    }
}

}  // namespace
