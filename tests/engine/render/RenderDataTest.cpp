/*
 * Checks the data that rendering works from, changing it through public calls and reading it back:
 * materials, textures, settings, screenshot requests, particles, animation, painted pictures,
 * labels, camera choice and PNG files. The fixtures build on TestWorld, whose CreateObject fills
 * the scene and whose Frames steps it, by 1/60 s by default, so a count of frames stands for a
 * length of time. A new component starts during the first frame after it is added, so a test that
 * must prevent or shape that start does so before calling Frames. Settings, labels and screenshot
 * requests are static and belong to no object.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

using namespace eng;

class RenderData : public testing_support::TestWorld {};

// Two renderers hold the same Material pointer. Writing through sharedMaterial() reaches both,
// while material() gives one renderer a private copy to write to.
TEST_F(RenderData, SharedMaterialChangesEveryRendererButInstanceOnlyItsOwn) {
    auto shared = Material::Create("Lit", vec4(1, 0, 0, 1));
    auto& a = CreateObject("a").AddComponent<MeshRenderer>(nullptr, shared);
    auto& b = CreateObject("b").AddComponent<MeshRenderer>(nullptr, shared);

    a.sharedMaterial()->SetColor(vec4(0, 1, 0, 1));
    EXPECT_EQ(b.sharedMaterial()->color(), vec4(0, 1, 0, 1));

    // The first material() call puts a copy in the renderer's slot and later calls return that
    // same copy. References to it therefore stay equal, and a second call does not lose earlier
    // changes.
    Material& own = a.material();
    EXPECT_EQ(&own, &a.material()) << "the copy is made once";
    own.SetFloat("_FillAmount", 10);
    own.SetColor("_FoamColor", vec4(1, 1, 0, 1));
    EXPECT_TRUE(a.hasInstancedMaterial());
    // sharedMaterial() returns whatever the slot holds, which for this renderer is now the copy.
    // Code that compares shared pointers sees the two renderers as different from here on.
    EXPECT_NE(a.sharedMaterial(), shared);
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_FALSE(shared->HasProperty("_FillAmount"));
    // Green was written to the shared material before the copy was made, so the copy has to show
    // green and not the red it was created with.
    EXPECT_EQ(own.color(), vec4(0, 1, 0, 1)) << "the copy starts from the shared values";

    // Assigning the list replaces the copy and ends the instanced state. `own` referred to that
    // copy, so it must not be used below this line.
    a.SetSharedMaterials({shared});
    EXPECT_FALSE(a.hasInstancedMaterial());
    EXPECT_EQ(a.sharedMaterial(), shared);
}

// A renderer may start with an empty material list. Asking for its own material then fills slot 0,
// so callers can write a colour without checking first.
TEST_F(RenderData, MaterialOfRendererWithoutMaterialsIsMadeOnDemand) {
    auto& r = CreateObject("r").AddComponent<MeshRenderer>();
    r.material().SetColor(vec4(0.5f));
    ASSERT_EQ(r.sharedMaterials().size(), 1u);
    EXPECT_EQ(r.sharedMaterial()->color(), vec4(0.5f));
}

TEST_F(RenderData, MaterialGettersFallBackAndRevisionMoves) {
    auto m = Material::Create();
    // The second argument is returned when the name was never set. A missing texture has no such
    // argument and comes back as null.
    EXPECT_EQ(m->GetFloat("_Missing", 7), 7);
    EXPECT_EQ(m->GetTexture("RainbowTexture"), nullptr);
    // The revision lets a reader notice a change by comparing numbers. Only growth is checked, so
    // the size of the step is free to change.
    uint64_t r = m->revision();
    m->SetFloat("_FillAmount", -10);
    EXPECT_GT(m->revision(), r);
    EXPECT_EQ(m->GetFloat("_FillAmount"), -10);
    EXPECT_FALSE(m->isTransparent());
    // Transparency follows the alpha of the colour: the default colour counts as opaque, and an
    // alpha of 0.5 makes the material transparent.
    m->SetColor(vec4(1, 1, 1, 0.5f));
    EXPECT_TRUE(m->isTransparent());
}

TEST_F(RenderData, TexturePixelsRoundTripAndClampAtEdges) {
    auto t = Texture::Create(128, 128, vec4(0, 0, 0, 1));
    // The last texel is written because the clamped read below must land on it: (500, 900) becomes
    // (127, 127) in a 128 x 128 texture.
    t->SetPixel(127, 127, vec4(1.0f, 0.5f, 0.25f, 1.0f));
    vec4 p = t->GetPixel(127, 127);
    EXPECT_NEAR(p.r, 1.0f, 1e-6);
    // Channels are kept in 8 bits and rounded to the nearest step: 0.5 x 255 = 127.5 becomes 128,
    // and 0.25 x 255 = 63.75 becomes 64. Comparing with plain 0.5 would fail at this tolerance.
    EXPECT_NEAR(p.g, 128.0f / 255.0f, 1e-6);
    EXPECT_NEAR(p.b, 64.0f / 255.0f, 1e-6);
    EXPECT_EQ(t->GetPixel(500, 900), p) << "out of range reads the edge";
    EXPECT_EQ(t->GetPixel(0, 0), vec4(0, 0, 0, 1));
    uint64_t r = t->revision();
    t->Apply();
    EXPECT_GT(t->revision(), r);
}

TEST_F(RenderData, RenderSettingsReturnToDefaultsAfterReset) {
    // The setting is static and would outlive the objects of a world. World::Reset has to restore
    // it, or one scene's shadow distance would carry over into the next.
    RenderSettings::shadowDistance = 0;
    World::Reset();
    EXPECT_EQ(RenderSettings::shadowDistance, 100.0f);
}

// CaptureScreenshot only notes a request. TakeRequests hands over the notes in the order they were
// made and leaves the queue empty, so a request is served once.
TEST_F(RenderData, ScreenshotRequestsQueueUntilTaken) {
    ScreenCapture::CaptureScreenshot("a.png", 2);
    ScreenCapture::CaptureScreenshot("b.png", 0);
    EXPECT_EQ(ScreenCapture::pendingCount(), 2);
    auto taken = ScreenCapture::TakeRequests();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].superSize, 2);
    EXPECT_EQ(taken[1].superSize, 1) << "sizes below 1 are raised to 1";
    EXPECT_EQ(ScreenCapture::pendingCount(), 0);
}

// ---- particles ----

class Particles : public testing_support::TestWorld {
  protected:
    // Builds a system that waits for an explicit Play. Turning playOnAwake off before the first
    // frame matters, because otherwise the system would start by itself and emit particles the
    // test did not ask for.
    ParticleSystem& Make(bool loop, float duration, float rate, std::vector<ParticleBurst> bursts,
                         float lifetime) {
        auto& ps = CreateObject("ps").AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        ps.loop = loop;
        ps.duration = duration;
        ps.emissionRate = rate;
        ps.bursts = std::move(bursts);
        ps.startLifetime = lifetime;
        return ps;
    }
};

TEST_F(Particles, BurstLivesForItsLifetimeThenTheSystemIsDead) {
    // The rate is 0, so the burst of 12 at time 0 is the only source and the counts below are
    // exact.
    auto& ps = Make(false, 0.5f, 0, {{0.0f, 12}}, 1.0f);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 12) << "a burst at time 0 shows in the frame it was played";
    Frames(30);  // 0.5 s: emission over, particles still flying
    // isPlaying() speaks of emission alone, while IsAlive() stays true as long as particles
    // remain. After 30 frames the 0.5 s of emission are over, but the particles have half of their
    // 1 s left.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // 30 + 40 frames make about 1.17 s, which leaves some frames of slack beyond the lifetime.
    Frames(40);  // past 1 s of life
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, RateEmitsOverTimeAndStopLetsParticlesFinishOrClears) {
    auto& ps = Make(true, 1.0f, 60, {}, 0.5f);
    ps.Play();
    Frames(60);
    // 60 per second with half a second of life: about 30 alive.
    EXPECT_NEAR(ps.particleCount(), 30, 2);
    EXPECT_TRUE(ps.isPlaying()) << "looping keeps emitting";
    // Without an argument Stop ends emission and lets the particles already out live on. 35 frames
    // are about 0.58 s, longer than their 0.5 s lifetime.
    ps.Stop();
    EXPECT_TRUE(ps.IsAlive());
    Frames(35);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    Frames(10);
    // Passing true also removes the living particles. The count is read with no frame in between,
    // so the clearing has to happen inside the call.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, AliveCountsChildSystemsAndMaxParticlesCaps) {
    auto& parent = Make(false, 0.1f, 0, {}, 1.0f);
    auto& child = CreateObject("child", &parent.transform()).AddComponent<ParticleSystem>();
    child.playOnAwake = false;
    child.maxParticles = 5;
    child.startLifetime = 1.0f;
    // Emit works without Play, and the parent is never played either. The 50 particles asked for
    // are cut to maxParticles, and those 5 are the only reason the parent reports being alive.
    child.Emit(50);
    EXPECT_EQ(child.particleCount(), 5);
    EXPECT_TRUE(parent.IsAlive());
    // Passing false asks about this system alone, leaving out the child objects.
    EXPECT_FALSE(parent.IsAlive(false));
}

TEST_F(Particles, GravityPullsParticlesDownAndColourIsTheStartColour) {
    auto& ps = Make(false, 1, 0, {}, 2.0f);
    // With no start speed and no shape radius the particle begins at rest, so gravity is the only
    // thing that moves it.
    ps.startSpeed = 0;
    ps.shapeRadius = 0;
    ps.gravityModifier = 1;
    ps.startColor = vec4(1, 0, 0, 1);
    ps.Emit(1);
    Frames(30);
    ASSERT_EQ(ps.particleCount(), 1);
    // Half a second of free fall at 9.8 m/s² covers about 1.2 m, so the bound of 1 leaves room for
    // the error of stepping frame by frame.
    EXPECT_LT(ps.particles()[0].position.y, -1.0f);
    EXPECT_EQ(ps.particles()[0].color, vec4(1, 0, 0, 1));
}

TEST_F(Particles, PlayOnAwakeStartsByItself) {
    auto& ps = CreateObject("auto").AddComponent<ParticleSystem>();
    auto& stopped = CreateObject("stopped").AddComponent<ParticleSystem>();
    // The automatic start waits for the first frame, so a Stop made before it must be remembered
    // and not overwritten.
    stopped.Stop();
    Frames(1);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(stopped.isPlaying()) << "an explicit Stop before the start wins";
}

// ---- animation ----

class Animation : public testing_support::TestWorld {};

TEST_F(Animation, AnimatorFiresClipEventsOncePerPassAndFollowsTransitions) {
    auto& anim = CreateObject("keeper").AddComponent<Animator>();
    anim.AddState("Idle", {"Idle", 1.0f, true, {}, {}});
    // A clip is given as its name, length in seconds, looping flag, events with their times, and
    // tracks.
    anim.AddState("Attack", {"Attack", 0.5f, true, {{"startAttack", 0.1f}, {"endAttack", 0.4f}}, {}});
    // The final flag of a transition says whether it waits for the clip to end. With false it is
    // taken as soon as its conditions hold.
    anim.AddTransition({"Idle", "Attack", {{"Attack", ConditionMode::If, 0}}, false});
    anim.AddTransition({"Attack", "Idle", {{"Attack", ConditionMode::IfNot, 0}}, false});
    std::vector<std::string> got;
    // An empty name subscribes to all events, and the listener is told which one fired.
    anim.AddEventListener("", [&](const std::string& e) { got.push_back(e); });

    Frames(10);
    EXPECT_EQ(anim.currentState(), "Idle");
    EXPECT_TRUE(got.empty());
    anim.SetBool("Attack", true);
    Frames(60);  // one second: two passes of the attack clip
    EXPECT_EQ(anim.currentState(), "Attack");
    // Events at 0.1 s and 0.4 s of a 0.5 s clip fall at 0.1, 0.4, 0.6 and 0.9 s after the state is
    // entered. The next would come at 1.1 s, after the frames run here.
    EXPECT_EQ(got, (std::vector<std::string>{"startAttack", "endAttack", "startAttack", "endAttack"}));
    anim.SetBool("Attack", false);
    Frames(1);
    EXPECT_EQ(anim.currentState(), "Idle");
}

TEST_F(Animation, TriggerIsUsedUpByTheTransitionItFires) {
    auto& anim = CreateObject("a").AddComponent<Animator>();
    anim.AddState("Idle", {"Idle", 1.0f, true, {}, {}});
    anim.AddState("Jump", {"Jump", 0.2f, false, {}, {}});
    // "*" as the source lets the transition start from whichever state is current. The trigger
    // must be cleared when it fires, or the same rule would match again from Jump.
    anim.AddTransition({"*", "Jump", {{"jump", ConditionMode::Trigger, 0}}, false});
    // With no conditions and the exit flag set, the end of the clip alone starts this transition.
    // The clip lasts 0.2 s, which is 12 frames, so the 20 frames below pass its end.
    anim.AddTransition({"Jump", "Idle", {}, true});
    anim.SetTrigger("jump");
    Frames(1);
    EXPECT_EQ(anim.currentState(), "Jump");
    EXPECT_FALSE(anim.GetTrigger("jump"));
    Frames(20);
    EXPECT_EQ(anim.currentState(), "Idle") << "exit-time transition after the one-shot clip ends";
}

TEST_F(Animation, ParametersWorkWithoutStatesAndListenerMayDestroyTheObject) {
    Object& o = CreateObject("boat");
    auto& anim = o.AddComponent<Animator>();
    anim.SetBool("isMoving", true);
    anim.SetFloat("Velocity", 2.5f);
    EXPECT_TRUE(anim.GetBool("isMoving"));
    EXPECT_EQ(anim.GetFloat("Velocity"), 2.5f);
    EXPECT_EQ(anim.GetFloat("Unknown"), 0.0f);
    Frames(2);  // no states: nothing to step, nothing breaks

    auto& player = o.AddComponent<ClipPlayer>();
    // Five frames reach about 0.083 s, past both event times, so a second call would be counted if
    // the player went on after the first.
    player.AddClip({"FlowerDeath", 0.2f, false, {{"a", 0.05f}, {"b", 0.06f}}, {}});
    int calls = 0;
    player.AddEventListener("", [&](const std::string&) {
        ++calls;
        // The object and its player are destroyed while that player is still delivering an event.
        // After the listener returns, the player may not touch its own members or go on to the
        // next event.
        DestroyImmediate(o);
    });
    ASSERT_TRUE(player.Play("FlowerDeath"));
    Frames(5);
    EXPECT_EQ(calls, 1) << "no event reaches a destroyed player";
}

TEST_F(Animation, ClipPlayerPlaysByNamePosesTracksAndEnds) {
    Object& flower = CreateObject("flower");
    Object& head = CreateObject("head", &flower.transform);
    auto& player = flower.AddComponent<ClipPlayer>();
    // The event sits exactly at the clip's length. A time check that left out the end point would
    // skip it, and one that ran again after the end could repeat it.
    AnimationClip death{"FlowerDeath", 0.5f, false, {{"dead", 0.5f}}, {}};
    // The track finds its target by the name of the child object. Scale goes from 1 to 0 over 0.5
    // s, so at 0.25 s it is 0.5.
    death.tracks.push_back({"head", TrackProperty::LocalScale, {{0.0f, vec3(1)}, {0.5f, vec3(0)}}});
    player.AddClip(death);
    std::vector<std::string> got;
    player.AddEventListener("dead", [&](const std::string& e) { got.push_back(e); });

    EXPECT_FALSE(player.Play("Missing"));
    EXPECT_FALSE(player.isPlaying());
    ASSERT_TRUE(player.Play("FlowerDeath"));
    Frames(15);  // 0.25 s
    EXPECT_NEAR(head.transform.localScale.x, 0.5f, 0.02f);
    EXPECT_TRUE(player.IsPlaying("FlowerDeath"));
    // 35 frames in all are about 0.58 s, past the end. The last key must be applied exactly and
    // stay, hence the strict comparison of the scale with zero.
    Frames(20);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(head.transform.localScale, vec3(0));
    EXPECT_EQ(got, (std::vector<std::string>{"dead"})) << "an event at the very end fires once";
}

// Painted shapes come out with soft edges: inside opaque, outside clear, a pixel of blend between.
TEST_F(RenderData, PaintedShapesAreSolidInsideAndClearOutside) {
    namespace paint = eng::paint;
    // The function is called with positions from 0 to 1 across the picture, and the first argument
    // of Over lies on top. The circle reaches from 0.1 to 0.9 along the middle, so the corner
    // stays clear.
    TexturePtr t = paint::Paint([](vec2 p) {
        return paint::Over(paint::Fill(paint::Box(p, vec2(0.5f), vec2(0.2f), 0.05f), vec4(1, 0, 0, 1)),
                           paint::Fill(paint::Circle(p, vec2(0.5f), 0.4f), vec4(0, 0, 1, 1)));
    });
    EXPECT_EQ(t->GetPixel(0, 0).a, 0.0f) << "outside the circle";
    EXPECT_EQ(t->GetPixel(48, 48), vec4(1, 0, 0, 1)) << "the box over the circle";
    EXPECT_EQ(t->GetPixel(48, 14), vec4(0, 0, 1, 1)) << "the circle under it";
    float edge = t->GetPixel(48, 86).a;  // the circle's rim at 0.9 of the height
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);
    // Shapes return a signed distance: below zero inside, above zero outside. The first point lies
    // just over the triangle's base at 0.2, the second far to its upper left.
    EXPECT_LT(paint::Triangle(vec2(0.5f, 0.3f), {0.2f, 0.2f}, {0.8f, 0.2f}, {0.5f, 0.8f}), 0.0f);
    EXPECT_GT(paint::Triangle(vec2(0.1f, 0.9f), {0.2f, 0.2f}, {0.8f, 0.2f}, {0.5f, 0.8f}), 0.0f);

    EXPECT_EQ(Sprites::Find("no-such-icon"), nullptr);
    Sprites::Register("painted", t);
    EXPECT_EQ(Sprites::Find("painted"), t);
}

TEST_F(RenderData, ImmediateLabelsLastOneFrame) {
    Gui::Label({10, 10}, "FPS: 60", 40);
    ASSERT_EQ(Gui::CurrentLabels().size(), 1u);
    EXPECT_EQ(Gui::CurrentLabels()[0].text, "FPS: 60");
    Frames(1);
    EXPECT_TRUE(Gui::CurrentLabels().empty()) << "a label not given again is gone";
    // One label is given in each of 100 frames that nobody draws. If clearing depended on drawing,
    // the count after the loop would be 101 and not 1.
    for (int i = 0; i < 100; ++i) {
        Gui::Label({0, 0}, "again");
        Frames(1);
    }
    Gui::Label({0, 0}, "now");
    EXPECT_EQ(Gui::CurrentLabels().size(), 1u) << "old frames never pile up headless";
}

TEST_F(RenderData, MainCameraIsTheFirstEnabledActiveOneMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Object& a = CreateObject("a");
    auto& first = a.AddComponent<Camera>();
    auto& second = CreateObject("b").AddComponent<Camera>();
    auto& notMain = CreateObject("c").AddComponent<Camera>();
    notMain.isMain = false;
    EXPECT_EQ(Camera::main(), &first);
    a.SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    // Now the first camera's object is inactive, the second is disabled and the third is not
    // marked, so each way of being passed over is in play at once.
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr) << "a camera not marked main never stands in";
    // The first camera qualifies again here. Destroying its object must take it out of the search
    // at once, without waiting for a frame, or main() would return a dangling pointer.
    a.SetActive(true);
    DestroyImmediate(a);
    EXPECT_EQ(Camera::main(), nullptr);
}

// A picture written and read back keeps its pixels and their rows (bottom-up in a texture); what is
// not a picture is refused with the reason.
TEST_F(RenderData, PngPicturesReadBackAsWrittenAndBrokenFilesAreRefused) {
    const std::string path = testing::TempDir() + "/picture.png";
    // Width and height differ and the two painted corners have different colours, so swapped sides
    // or mirrored columns would show in the comparison.
    auto t = Texture::Create(3, 2, vec4(0, 0, 0, 0));
    t->SetPixel(0, 0, vec4(1, 0, 0, 1));    // bottom left
    t->SetPixel(2, 1, vec4(0, 0, 1, 0.5f));  // top right, half covered
    ASSERT_TRUE(WritePng(*t, path));
    std::string error;
    auto back = ReadPng(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->pixels(), t->pixels());

    struct Case {
        const char* label;
        std::string bytes;  // "" with `missing`: no file at all
        const char* reason;
    };
    // The cut case passes its length of 16 because the bytes contain zeros. Built from the bare
    // literal, the string would end at the first zero, after 8 bytes.
    for (const Case& c : {Case{"missing", "", "missing"}, Case{"text", "hello", "not a PNG picture"},
                          Case{"cut", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16), "not a PNG picture"}}) {
        SCOPED_TRACE(c.label);
        std::string file = testing::TempDir() + "/broken_" + c.label + ".png";
        // Removes what an earlier run may have left, so that the missing case really finds no
        // file.
        std::remove(file.c_str());
        // The unnamed stream is destroyed at the end of the statement, which writes the bytes out
        // and closes the file before ReadPng opens it. Binary mode keeps line-end bytes unchanged.
        if (std::string(c.label) != "missing") std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_FALSE(ReadPng(file, &error));
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the reason and leaves its remaining words free.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}
