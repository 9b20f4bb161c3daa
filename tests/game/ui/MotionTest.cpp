/*
 * Steps the small motion components through simulated time and checks the scale, rotation or
 * material values they leave behind. Each test makes its own object in a fresh world, adds one
 * component and advances the frames by a fixed step, so expected values can be worked out from
 * elapsed time. Tolerances allow for a frame or two of timing, since a motion may turn around only
 * on the frame after it reaches its end. Several tests also disable, restart or pause a component
 * midway, where the way a motion stops matters as much as its shape.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/ParticleSystemAutoDestroy.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "tests/support/TestWorld.h"
#include "ui/motion/ButtonClick.h"
#include "ui/motion/CameraFacing.h"
#include "ui/motion/Pulse.h"
#include "ui/motion/Rotate.h"
#include "ui/motion/UIPulse.h"
#include "ui/motion/Wobble.h"

namespace {

using eng::vec3;

class MotionTest : public testing_support::TestWorld {
  protected:
    static constexpr float kDt = 1.0f / 50.0f;  // whole frames per second, so seconds land on frames
    // Rounds instead of truncating, because s / kDt can land a hair under a whole number: 0.1 s
    // has to give 5 frames, not 4.
    void Seconds(float s) { Frames(int(std::lround(s / kDt)), kDt); }
    eng::Object& Make(const char* name = "Thing") { return eng::CreateObject(name); }
};

TEST_F(MotionTest, PulseBreathesWithoutPauseOrCreep) {
    eng::Object& o = Make();
    {
        // The pulse takes its intensity when it wakes, so the value has to be set inside the
        // scope.
        eng::BuildScope build;  // designer values are in place before the object wakes
        o.AddComponent<Pulse>().intensity = 1.5f;
    }
    // The start values lie outside the pulse's range, so the first frame replaces both.
    float lowest = 10, highest = 0, previous = 1;
    int peaks = 0, framesAtRest = 0;
    const int frames = int(40 / kDt);
    for (int i = 0; i < frames; ++i) {
        Frames(1, kDt);
        float x = o.transform.localScale.x;
        ASSERT_EQ(o.transform.localScale.y, x) << "uniform";
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        // Counts only the upward crossing of the middle between 1 and 1.5, so a pulse counts once
        // however many frames it spends near its top. Forty seconds at two seconds a pulse make
        // 20, or 19 if the last falls just short.
        if (previous < 1.25f && x >= 1.25f) ++peaks;
        if (x <= 1.0f + 1e-6f) ++framesAtRest;
        previous = x;
    }
    EXPECT_NEAR(highest, 1.5f, 1e-3f);
    EXPECT_GE(lowest, 1.0f - 1e-4f) << "the resting scale never creeps";
    EXPECT_GE(peaks, 19) << "one pulse every two seconds";
    EXPECT_LE(peaks, 20);
    // Two resting frames are allowed for each of the 20 pulses; a real pause between them would
    // quickly exceed 40.
    EXPECT_LE(framesAtRest, 2 * 20) << "no rest between pulses beyond a frame's timing";
}

TEST_F(MotionTest, DisabledPulseFinishesItsLegAndStaysStill) {
    eng::Object& o = Make();
    auto& p = o.AddComponent<Pulse>();
    Seconds(0.5f);
    // Disabling comes half a second in, while the object is still growing. It must not freeze
    // there at an odd scale: the running cycle goes on until the scale is back at 1, and only the
    // next cycle is held back.
    p.SetEnabled(false);
    Seconds(2);
    EXPECT_NEAR(o.transform.localScale.x, 1.0f, 1e-4f);
    Seconds(3);
    EXPECT_NEAR(o.transform.localScale.x, 1.0f, 1e-4f) << "no new cycle while disabled";
    p.SetEnabled(true);
    Seconds(1);
    EXPECT_NEAR(o.transform.localScale.x, 1.2f, 0.03f) << "enabled again: a fresh cycle";
}

TEST_F(MotionTest, BouncePulseReachesItsFixedTarget) {
    eng::Object& o = Make();
    o.AddComponent<BouncePulse>();
    // A leg lasts one second, so the checks after 1, 2 and 3 seconds meet the top, the rest and
    // the top again.
    Seconds(1);
    EXPECT_NEAR(o.transform.localScale.x, 1.2f, 0.03f);
    Seconds(1);
    EXPECT_NEAR(o.transform.localScale.x, 1.0f, 0.03f);
    Seconds(1);
    EXPECT_NEAR(o.transform.localScale.x, 1.2f, 0.03f);
}

TEST_F(MotionTest, UIPulseSwingsBetweenOneAndMaxSize) {
    eng::Object& o = Make();
    o.transform.localScale = vec3(0.5f);
    auto& p = o.AddComponent<UIPulse>();
    p.maxSize = 2;
    p.speed = 1;  // units per second
    float peak = 0;
    int frames = 0;
    // The frame limit ends the loop if the swing never turns, so a broken pulse fails the checks
    // below instead of hanging the run.
    while (p.growing() && frames < 1000) {
        Frames(1, kDt);
        peak = std::max(peak, o.transform.localScale.x);
        ++frames;
    }
    // The direction turns only after the limit has been passed, so the peak lies slightly above 2.
    // With steps of 0.02 it must stay under 2.04.
    EXPECT_GT(peak, 2.0f);
    EXPECT_LT(peak, 2.0f + 2 * kDt);
    // The way from 0.5 to 2 is 1.5 units, about 75 frames, plus one for the turn.
    EXPECT_NEAR(frames * kDt, 1.5f + kDt, 2 * kDt) << "0.5 to 2 at one unit per second";
    float trough = 10;
    while (!p.growing() && frames < 2000) {
        Frames(1, kDt);
        trough = std::min(trough, o.transform.localScale.x);
        ++frames;
    }
    EXPECT_LT(trough, 1.0f);
    // The start of 0.5 is not returned to: the swing turns just below 1, within two steps of it.
    EXPECT_GT(trough, 1.0f - 2 * kDt);
    EXPECT_FLOAT_EQ(o.transform.localScale.x, o.transform.localScale.z);
}

TEST_F(MotionTest, RotateTurnsHalfWayInTwelveSecondsAndStartsOver) {
    eng::Object& o = Make();
    o.transform.SetEulerAngles(vec3(0, 0, 30));
    auto& r = o.AddComponent<Rotate>();
    Seconds(6);
    // Half a turn in 12 seconds is 15 degrees a second, so after 6 seconds the angle is 30 + 90 =
    // 120.
    EXPECT_NEAR(o.transform.eulerAngles().z, 120.0f, 1.0f);
    Seconds(6.5f);
    // After 12.5 seconds the second round is half a second old: 30 + 7.5 = 37.5. Carrying on
    // without the restart would give about 217.
    EXPECT_NEAR(o.transform.eulerAngles().z, 30.0f + 180 * 0.5f / 12, 1.5f) << "restarted from the start";
    Seconds(30);
    EXPECT_TRUE(eng::Tween::IsTweening(o)) << "endless";
    r.SetEnabled(false);
    // Checked before another frame runs: unlike Pulse, Rotate drops its tween at once and leaves
    // the angle where it stands.
    EXPECT_FALSE(eng::Tween::IsTweening(o));
    float z = o.transform.eulerAngles().z;
    Seconds(2);
    EXPECT_FLOAT_EQ(o.transform.eulerAngles().z, z);
}

TEST_F(MotionTest, CameraFacingComponents) {
    eng::Object& cam = Make("Camera");
    cam.AddComponent<eng::Camera>();
    cam.transform.SetEulerAngles(vec3(50, 20, 0));
    eng::Object& parent = Make("Parent");
    eng::Object& label = eng::CreateObject("Label", &parent.transform);
    label.AddComponent<RotateToCamera>();
    eng::Object& fixed = eng::CreateObject("Fixed", &parent.transform);
    fixed.AddComponent<RotationToCamera>();
    Frames(1);
    // Turning the parent as well shows that both components set a world rotation; one that set
    // only a local rotation would be carried along by the parent.
    parent.transform.SetEulerAngles(vec3(0, 90, 10));
    cam.transform.SetEulerAngles(vec3(40, -30, 0));
    Frames(1);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1
    // and only its size is compared.
    auto same = [](eng::quat a, eng::quat b) { return std::abs(std::abs(glm::dot(a, b)) - 1) < 1e-4f; };
    EXPECT_TRUE(same(label.transform.rotation(), cam.transform.rotation()))
        << "faces the way the camera faces";
    EXPECT_TRUE(same(fixed.transform.rotation(), eng::Euler(vec3(50, 20, 0))))
        << "keeps the camera's first pose";
}

TEST_F(MotionTest, ButtonClickBumpsAndASecondClickCompletesTheFirst) {
    eng::Object& o = Make("Button");
    auto& button = o.AddComponent<eng::Button>();
    o.AddComponent<ButtonClick>();
    Frames(1, kDt);
    button.onClick.Invoke();
    Seconds(0.1f);
    EXPECT_NEAR(o.transform.localScale.x, 1.3f, 0.02f);
    // The first bump is now on its way back, so the second click catches it at a scale between 1
    // and 1.3.
    Seconds(0.04f);
    button.onClick.Invoke();
    // Read before another frame runs. Starting from the half-finished scale instead would make the
    // object grow a little with each quick click.
    EXPECT_FLOAT_EQ(o.transform.localScale.x, 1.0f) << "first bump completed at once";
    Seconds(0.1f);
    EXPECT_NEAR(o.transform.localScale.x, 1.3f, 0.02f) << "a whole new bump";
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(o.transform.localScale.x, 1.0f);
}

TEST_F(MotionTest, AutoDestroyWaitsForTheLastParticle) {
    eng::Object& o = Make("Fx");
    auto& ps = o.AddComponent<eng::ParticleSystem>();
    ps.duration = 0.2f;
    ps.startLifetime = 1.0f;
    ps.bursts = {{0.0f, 5}};
    eng::Object& child = eng::CreateObject("Child", &o.transform);
    auto& late = child.AddComponent<eng::ParticleSystem>();
    late.duration = 0.2f;
    late.startLifetime = 2.0f;
    late.bursts = {{0.0f, 3}};
    o.AddComponent<ParticleSystemAutoDestroy>();
    // The Ref turns false once the object is destroyed, so the end of the test can ask about it
    // without touching o, which may no longer exist.
    eng::Ref<eng::Object> ref(o);
    // The parent's burst dies at 1 second and the child's at 2. At 1.5 only the child's particles
    // hold the object back, and by 2.5 nothing does.
    Seconds(1.5f);
    EXPECT_TRUE(ref) << "the child's particles still live";
    Seconds(1.0f);
    EXPECT_FALSE(ref);

    eng::Object& plain = Make("NoParticles");
    plain.AddComponent<ParticleSystemAutoDestroy>();
    eng::Ref<eng::Object> plainRef(plain);
    Seconds(1);
    EXPECT_TRUE(plainRef) << "nothing to wait for: left alone";
}

TEST_F(MotionTest, WobbleSettlesAtRestWhileTheShaderKeepsSwinging) {
    eng::Object& o = Make("Honey");
    // Placed before the Wobble is added, so a component that took the origin as its previous
    // position would see a jump of 10 units and fail the check below.
    o.transform.SetPosition(vec3(10, 0, 0));
    auto& r = o.AddComponent<eng::MeshRenderer>();
    auto shared = eng::Material::Create("Honey");
    r.SetSharedMaterial(shared);
    auto& w = o.AddComponent<Wobble>();
    Frames(5, kDt);
    EXPECT_EQ(w.amountToAddX(), 0.0f) << "appearing away from the origin is no motion";
    for (int i = 0; i < 10; ++i) {
        // 0.2 units in a frame of 0.02 s is 10 units a second along x and 5 along z, enough to
        // stir both axes.
        o.transform.Translate(vec3(0.2f, 0, 0.1f));
        Frames(1, kDt);
    }
    float start = std::abs(w.amountToAddX());
    ASSERT_GT(start, 0.01f);
    EXPECT_GT(std::abs(w.amountToAddZ()), 0.0f);
    // With a frame time of 0, a speed worked out as distance over time would be 0 / 0, and the NaN
    // would stay in the swing from then on.
    eng::World::Get().Frame(0);  // a paused frame changes nothing
    EXPECT_FALSE(std::isnan(w.amountX()));

    float previousEnvelope = start;
    int signChanges = 0;
    float last = w.amountX();
    for (int second = 0; second < 5; ++second) {
        for (int i = 0; i < 50; ++i) {
            Frames(1, kDt);
            // amountToAddX is the envelope and amountX the swing inside it. The loop checks that
            // the swing stays within the envelope each frame and that the envelope shrinks each
            // second.
            EXPECT_LE(std::abs(w.amountX()), std::abs(w.amountToAddX()) + 1e-6f);
            // The shader must be given the same frame's value, not the previous one.
            EXPECT_FLOAT_EQ(r.material().GetFloat(Wobble::kWobbleX), w.amountX());
            EXPECT_FLOAT_EQ(r.material().GetFloat(Wobble::kWobbleZ), w.amountZ());
            if ((last < 0) != (w.amountX() < 0)) ++signChanges;
            last = w.amountX();
        }
        EXPECT_LT(std::abs(w.amountToAddX()), previousEnvelope);
        previousEnvelope = std::abs(w.amountToAddX());
    }
    EXPECT_GE(signChanges, 8) << "about two swings a second at WobbleSpeed 1";
    EXPECT_LT(previousEnvelope, start * 0.02f);
    // Written to the shared material, the swing would show on every renderer using it.
    EXPECT_FALSE(shared->HasProperty(Wobble::kWobbleX)) << "the renderer's own copy only";
}

}  // namespace
