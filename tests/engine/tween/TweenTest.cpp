/*
 * Checks the tween engine by starting tweens on objects, interface elements, materials or plain
 * values, stepping the world and comparing the values they write. A tween is made by a static call
 * on Tween, shaped through chained setters and advanced by Frames. It reads its start value when
 * it first runs, not when it is made, and several tests depend on that. Completing jumps to the
 * end and runs the callbacks, while killing stops in place unless told to complete. Active tweens,
 * the reduced-motion switch and the time scale are shared by the whole process and not held by a
 * test's objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Fixture for tweens on scene objects. Quarters of a second are exact in binary floating point, so
// the sums of frame times reach the tested moments without drift.
class TweenTest : public testing_support::TestWorld {
  protected:
    Object& Make(vec3 at = vec3(0.0f)) {
        Object& o = CreateObject("t");
        o.transform.localPosition = at;
        return o;
    }
    // Quarter-second frames keep the arithmetic exact.
    void Seconds(float s, float dt = 0.25f) { Frames(static_cast<int>(std::lround(s / dt)), dt); }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndKnownMidpoints) {
    // Walks the curves by their numeric value, which relies on InOutBounce being the last one in
    // the enumeration. A curve added after it would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(Evaluate(Ease(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(Ease(e), 1.0f), 1.0f) << e;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
    // OutQuad is 1 - (1 - t)², so at 0.5 it gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // An in-out curve is made of two mirrored halves, so it passes through 0.5 at the middle
    // whatever its shape.
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutBounce, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(Evaluate(Ease::InBounce, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartIsReadWhenTheTweenStarts) {
    Object& o = Make();
    Tween::Move(o.transform, vec3(4, 0, 0), 1.0f);
    o.transform.localPosition = vec3(2, 0, 0);  // moved before the first update: the tween starts here
    Seconds(0.5f);
    // The start is 2 and the distance 2, and OutQuad gives 0.75 at half time, so x is 3.5. Had the
    // start been read at the call, x would be 3.
    EXPECT_NEAR(o.transform.localPosition.x, 2 + 2 * 0.75f, 1e-4f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 4.0f);
}

// Expected scale of a one-second tween from 1 to 2, read at 0.5, 1 and 1.5 s and after the end,
// with the number of passes it should report.
struct LoopCase {
    int loops;
    LoopType type;
    float afterHalf, afterOne, afterOneAndHalf, final;
    int steps;
};

TEST_F(TweenTest, LoopsPlayTheirCountAndEndOnTheRightSide) {
    // Yoyo plays alternate passes backwards, so two loops end at 1 and three at 2. Restart jumps
    // back to 1 between passes but still ends at 2. Incremental starts each pass where the last
    // one ended, so it goes from 1 to 2 and then to 3.
    const LoopCase cases[] = {
        {2, LoopType::Yoyo, 1.5f, 2.0f, 1.5f, 1.0f, 2},
        {3, LoopType::Yoyo, 1.5f, 2.0f, 1.5f, 2.0f, 3},
        {2, LoopType::Restart, 1.5f, 1.0f, 1.5f, 2.0f, 2},
        {2, LoopType::Incremental, 1.5f, 2.0f, 2.5f, 3.0f, 2},
    };
    for (const auto& c : cases) {
        Object& o = Make();
        int steps = 0, completes = 0;
        Tween::Scale(o.transform, 2.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Seconds(0.5f);
        EXPECT_NEAR(o.transform.localScale.x, c.afterHalf, 1e-5f) << c.loops << int(c.type);
        Seconds(0.5f);
        // At a loop boundary Restart has jumped back to the start.
        EXPECT_NEAR(o.transform.localScale.x, c.afterOne, 1e-5f) << c.loops << int(c.type);
        Seconds(0.5f);
        EXPECT_NEAR(o.transform.localScale.x, c.afterOneAndHalf, 1e-5f) << c.loops << int(c.type);
        // Together with the 1.5 s already run this goes well past the end, so it also shows that
        // the final value holds and that the completion callback does not run again.
        Seconds(float(c.loops));
        EXPECT_NEAR(o.transform.localScale.x, c.final, 1e-5f) << c.loops << int(c.type);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(Tween::IsTweening(o.transform));
    }
}

TEST_F(TweenTest, RelativeMovesAddToTheStartAndOneAxisLeavesTheOthers) {
    Object& o = Make(vec3(5, 1, 0));
    // A hop: forward 3 over 0.5 s while going up 5 and back over 2 x 0.25 s.
    Tween::Move(o.transform, vec3(0, 0, 3), 0.5f).SetRelative().SetEase(Ease::Linear);
    // Two tweens drive the same transform at once. MoveY may write only y, because writing back
    // its own starting x and z would undo the forward move.
    Tween::MoveY(o.transform, 5.0f, 0.25f).SetRelative().SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Seconds(0.25f);
    // Halfway through the forward move the hop is at its top: y is 1 + 5 = 6 and z is 3 x 0.5 =
    // 1.5. The second pass then brings y back to 1.
    EXPECT_NEAR(o.transform.position().y, 6.0f, 1e-5f);
    EXPECT_NEAR(o.transform.position().z, 1.5f, 1e-5f);
    Seconds(0.25f);
    EXPECT_NEAR(o.transform.position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(o.transform.position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(o.transform.position().z, 3.0f, 1e-5f);

    Object& r = Make();
    // A relative scale is added to the start and not multiplied by it: 1 + 0.6 = 1.6. The bouncing
    // curve does not matter here, since it ends at 1.
    Tween::Scale(r.transform, vec3(0.6f), 1.0f).SetRelative().SetEase(Ease::InOutBounce);
    Seconds(1.0f);
    EXPECT_NEAR(r.transform.localScale.x, 1.6f, 1e-5f);
}

TEST_F(TweenTest, CompleteRunsCallbacksAndLeavesTheChainsNextStepForASecondCall) {
    Object& o = Make();
    int first = 0, second = 0;
    Tween::LocalRotate(o.transform, vec3(0, 0, -30), 0.2f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete([&] {
            ++first;
            // The next step is created inside the callback of the one being completed, so the set
            // of tweens grows while Complete is working on it.
            Tween::LocalRotate(o.transform, vec3(0, 0, 30), 2.5f).SetRelative().OnComplete([&] { ++second; });
        });
    Frames(1);
    // Only tweens that existed when the call was made are completed. The result is therefore 1,
    // and the chained step waits for another call.
    EXPECT_EQ(Tween::Complete(o.transform), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Euler angles are reported from 0 up to 360, so a turn of -30 reads as 330.
    EXPECT_NEAR(o.transform.localEulerAngles().z, 330.0f, 1e-3f);
    // Passing the object finds the tweens made on its transform, so either can be used to ask
    // about them, complete them or kill them.
    EXPECT_TRUE(Tween::IsTweening(o));
    EXPECT_EQ(Tween::Complete(o), 1);  // the chained step, not yet started, completes too
    EXPECT_EQ(second, 1);
    // The second step reads its start when it is completed, after the first has left -30. Adding
    // 30 to that returns the object to no rotation.
    EXPECT_NEAR(Angle(o.transform.localRotation, Identity()), 0.0f, 1e-2f);
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    Object& a = Make();
    Object& b = Make();
    int aDone = 0, aKilled = 0, bDone = 0;
    auto ta = Tween::MoveX(a.transform, 10.0f, 1.0f).SetEase(Ease::Linear);
    // Callbacks can be added through the handle after creation. Complete and kill callbacks are
    // separate, and a plain kill runs only the second kind.
    ta.OnComplete([&] { ++aDone; }).OnKill([&] { ++aKilled; });
    Tween::MoveX(b.transform, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++bDone; });
    Seconds(0.5f);
    EXPECT_EQ(Tween::Kill(a.transform), 1);
    EXPECT_EQ(Tween::Kill(b.transform, /*complete=*/true), 1);
    // Runs past the time at which the killed tween would have ended. It stays at 5, half of its
    // way to 10, which shows that it no longer writes.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(a.transform.localPosition.x, 5.0f);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(aKilled, 1);
    // A handle outlives its tween and can still be asked, answering that it is no longer active.
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FLOAT_EQ(b.transform.localPosition.x, 10.0f);
    EXPECT_EQ(bDone, 1);
}

TEST_F(TweenTest, EndlessLoopsCannotBeCompletedOnlyKilled) {
    Object& o = Make();
    auto spin = Tween::LocalRotate(o.transform, vec3(0, 0, 180), 12.0f)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Restart);
    Seconds(30.0f, 0.25f);
    EXPECT_TRUE(spin.IsActive());
    // 30 s at 12 s a pass are 2.5 passes, of which two are complete.
    EXPECT_EQ(spin.CompletedLoops(), 2);
    // An endless tween has no end to jump to, so Complete leaves it running. Kill ends it even
    // when asked to complete first.
    spin.Complete();
    EXPECT_TRUE(spin.IsActive());
    spin.Kill(/*complete=*/true);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, FastRotationTakesTheShortWay) {
    Object& o = Make();
    o.transform.SetLocalEulerAngles(vec3(0, 350, 0));
    // From 350 to 10 the short way is 20 degrees through 0, so half time gives no rotation.
    // Blending the plain numbers would give 180 instead.
    Tween::LocalRotate(o.transform, vec3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(Angle(o.transform.localRotation, Identity()), 0.0f, 1e-2f);  // through 0, not 180

    Object& p = Make();
    // FastBeyond360 keeps the full angle: a quarter of 720 is 180. The short way would see 720 as
    // no turn at all.
    Tween::LocalRotate(p.transform, vec3(0, 720, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_NEAR(p.transform.localEulerAngles().y, 180.0f, 1e-2f);
}

TEST_F(TweenTest, RealTimeTweensAndDelayedCallsRunWhileTheTimeScaleIsZero) {
    Object& o = Make();
    Time::timeScale = 0;
    int real = 0, game = 0;
    Tween::DelayedCall(
        1.0f, [&] { ++real; }, /*ignoreTimeScale=*/true);
    Tween::DelayedCall(1.0f, [&] { ++game; });
    // SetUpdate(true) makes this tween run on real time, as the last argument of DelayedCall does
    // for a call.
    Tween::MoveX(o.transform, 1.0f, 1.0f).SetUpdate(true).SetEase(Ease::Linear);
    Seconds(0.75f);
    EXPECT_EQ(real, 0);
    Seconds(0.25f);
    EXPECT_EQ(real, 1);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 1.0f);
    // Five more real seconds pass. The first call must not repeat, and the one on game time must
    // not have gained anything while the scale is zero.
    Seconds(5.0f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Time::timeScale = 1;
    // The game-time call still needs its full second, because none of its delay ran off before the
    // scale was restored.
    Seconds(1.0f);
    EXPECT_EQ(game, 1);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    Object& o = Make();
    int started = 0;
    Tween::MoveX(o.transform, 1.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++started; });
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 0.0f);
    // One second after creation, 0.5 s of delay have passed and 0.5 s of the tween have run, so x
    // is halfway.
    Seconds(0.5f);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(o.transform.localPosition.x, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ShakeFadesOutAndEndsOnItsStart) {
    Object& o = Make(vec3(1, 2, 3));
    // The last two settings turn snapping and fading on or off. Here the shake fades, which is why
    // the early and late distances are compared.
    Tween::ShakePosition(o.transform, 1.0f, 0.5f, {10, 90, false, true});
    float early = 0, late = 0;
    const float dt = 1.0f / 100;
    for (int i = 0; i < 100; ++i) {
        Frames(1, dt);
        float d = glm::length(o.transform.localPosition - vec3(1, 2, 3));
        // The strength limits the length of the whole offset, not of each axis separately.
        EXPECT_LE(d, 0.5f + 1e-4f);
        if (i < 30) early = std::max(early, d);
        if (i >= 70) late = std::max(late, d);
    }
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(late, early * 0.5f);
    // The end writes back the remembered start itself, so the comparison is exact. Leaving the
    // last offset in place would let repeated shakes push an object away.
    EXPECT_EQ(o.transform.localPosition, vec3(1, 2, 3));

    // A shake about one axis touches only that axis; completing it puts the object back.
    Object& rune = Make();
    Tween::ShakeRotation(rune.transform, 0.5f, vec3(0, 0, 45), {10, 90, false, true});
    // About 0.12 s into a shake of 0.5 s, early enough for it to be clearly visible.
    Frames(7, 1.0f / 60);
    vec3 e = rune.transform.localEulerAngles();
    // Folds an angle near 360 to just below zero. For example, 359.99 + 180 leaves 179.99 after
    // the remainder, and taking 180 away gives -0.01.
    EXPECT_NEAR(std::fmod(e.x + 180, 360) - 180, 0.0f, 1e-2f);
    EXPECT_NEAR(std::fmod(e.y + 180, 360) - 180, 0.0f, 1e-2f);
    // Makes sure the object really is turned, since the two axis checks above would also hold if
    // nothing had moved.
    EXPECT_GT(Angle(rune.transform.localRotation, Identity()), 1.0f);
    Tween::Complete(rune.transform);
    EXPECT_NEAR(Angle(rune.transform.localRotation, Identity()), 0.0f, 1e-3f);
}

TEST_F(TweenTest, ReducedMotionCalmsShakesAndOvershootsEvenMidTweenAndAResetEndsIt) {
    Object& shaken = Make();
    Object& bounced = Make();
    // This shake does not fade, so its size in the later frames depends on the reduced-motion
    // factor and not on fading.
    Tween::ShakePosition(shaken.transform, 1.0f, 0.5f, {10, 90, false, false});
    Tween::LocalMoveX(bounced.transform, 1.0f, 1.0f).SetEase(Ease::OutBack);
    Frames(10, 1.0f / 100);  // running before the switch
    Tween::SetReducedMotion(true);
    // lastX starts at 0 and not at the current position, so the first frame after the switch may
    // lie below the last one before it. From then on x may not go back.
    float farthest = 0, furthestX = 0, lastX = 0;
    bool monotonic = true;
    for (int i = 0; i < 90; ++i) {
        Frames(1, 1.0f / 100);
        farthest = std::max(farthest, glm::length(shaken.transform.localPosition));
        float x = bounced.transform.localPosition.x;
        furthestX = std::max(furthestX, x);
        monotonic = monotonic && x >= lastX - 1e-6f;
        lastX = x;
    }
    EXPECT_LE(farthest, 0.5f * Tween::kReducedShake + 1e-4f);
    EXPECT_LE(furthestX, 1.0f + 1e-6f) << "no overshoot past the mark";
    EXPECT_TRUE(monotonic);
    EXPECT_FLOAT_EQ(bounced.transform.localPosition.x, 1.0f);

    // Curves that overshoot or bounce are replaced by the quadratic curve of the same direction,
    // while a curve that does neither is kept. The first entry names std::pair so that the type of
    // the whole list can be deduced.
    for (auto [from, to] : {std::pair{Ease::OutElastic, Ease::OutQuad}, {Ease::InBack, Ease::InQuad},
                            {Ease::InOutBounce, Ease::InOutQuad}, {Ease::OutCubic, Ease::OutCubic}})
        EXPECT_EQ(Calmed(from), to) << int(from);

    // The switch is static, so without the reset it would stay on for the next world.
    World::Reset();
    EXPECT_FALSE(Tween::ReducedMotion());
}

TEST_F(TweenTest, ShakeWithSnappingStaysOnWholeUnits) {
    Object& o = Make();
    Tween::ShakePosition(o.transform, 1.0f, 3.0f, {10, 90, true, false});
    for (int i = 0; i < 30; ++i) {
        Frames(1, 1.0f / 30);
        vec3 p = o.transform.localPosition;
        // Rounded values are whole numbers in float, so the comparison can be exact. A strength of
        // 3 leaves room for steps other than zero.
        EXPECT_EQ(p, glm::round(p));
    }
}

TEST_F(TweenTest, DestroyedTargetsStopQuietly) {
    Object& o = Make();
    int calls = 0;
    Tween::MoveX(o.transform, 1.0f, 1.0f).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    auto& canvas = ui::CreateCanvas("c");
    Image& img = ui::CreateImage("i", canvas.transform());
    Tween::Fade(img, 0.0f, 1.0f).OnComplete([&] { ++calls; });
    Object& owner = Make();
    // A delayed call has no target whose end could stop it, so the link ties it to an object. The
    // owner is gone after the first quarter-second frame, before the 0.5 s are up.
    Tween::DelayedCall(0.5f, [&] { ++calls; }).SetLink(owner);
    DestroyImmediate(o);
    Destroy(img);  // deferred: gone at the end of the next frame
    Destroy(owner);
    Seconds(2.0f);
    EXPECT_EQ(calls, 0);
    // Beyond staying silent, the tweens of lost targets must also leave the active list, or they
    // would pile up.
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, InterfaceTweensColourFadeAndSize) {
    auto& canvas = ui::CreateCanvas("c");
    Image& fade = ui::CreateImage("fade", canvas.transform(), {10, 10}, {0, 0}, vec4(0, 0, 0, 0));
    bool black = false;
    Tween::Color(fade, vec4(0, 0, 0, 1), 0.5f).SetRelative().SetEase(Ease::Linear).OnComplete([&] {
        // Reads the colour inside the callback to show that the final value is written before the
        // callback runs. The chained fade starts from it, and -1 on the alpha leads from 1 back to
        // 0.
        black = fade.color.a == 1.0f;
        Tween::Color(fade, vec4(0, 0, 0, -1), 1.0f).SetRelative();
    });
    Seconds(0.25f);
    EXPECT_NEAR(fade.color.a, 0.5f, 1e-5f);
    Seconds(0.25f);
    EXPECT_TRUE(black);
    Seconds(1.0f);
    EXPECT_NEAR(fade.color.a, 0.0f, 1e-5f);

    RectTransform& panel = *fade.rectTransform();
    Tween::Size(panel, vec2(200, 100), 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    // The image was made 10 wide, so halfway to 200 the width is 10 + 190 x 0.5 = 105.
    EXPECT_NEAR(panel.sizeDelta.x, 105.0f, 1e-3f);
    Seconds(0.25f);
    EXPECT_EQ(panel.sizeDelta, vec2(200, 100));
}

TEST_F(TweenTest, SequencePlaysPartsInTurnRestartsAndCompletes) {
    Object& o = Make();
    int called = 0, done = 0;
    Sequence seq = Tween::NewSequence();
    // Append starts a part where the previous ones end, and Join starts it together with the last
    // appended part. X runs from 0 to 1 s, Y from 1 to 2, the scale from 1 to 1.5, and the pause
    // to 2.5, where the callback runs.
    seq.Append(Tween::LocalMoveX(o.transform, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveY(o.transform, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tween::Scale(o.transform, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++called; });
    // Loops and completion are set on the tween that drives the whole sequence, so OnComplete runs
    // once after both passes, while the inner callback runs once in each.
    seq.tween().SetLoops(2).OnComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    EXPECT_FALSE(Tween::IsTweening(o));  // parts belong to the sequence
    Seconds(0.5f);
    EXPECT_NEAR(o.transform.localPosition.x, 0.5f, 1e-5f);
    EXPECT_EQ(o.transform.localPosition.y, 0.0f);  // the second part has not started
    // At 1.5 s the first part is finished, the second is halfway and the joined scale has just
    // ended.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 1.0f);
    EXPECT_NEAR(o.transform.localPosition.y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(o.transform.localScale.x, 2.0f);
    Seconds(1.0f);
    EXPECT_EQ(called, 1);
    // At 3 s the second pass is 0.5 s old. The parts that have not begun in this pass are also put
    // back to their starts, so y is 0 and the scale is 1.
    Seconds(0.5f);  // the second loop restarts from the first part's start
    EXPECT_NEAR(o.transform.localPosition.x, 0.5f, 1e-5f);
    EXPECT_EQ(o.transform.localPosition.y, 0.0f);
    EXPECT_EQ(o.transform.localScale.x, 1.0f);
    // Completing finishes the pass in progress, its callback included, which brings `called` to 2
    // before `done` is counted.
    seq.tween().Complete();
    EXPECT_EQ(o.transform.localPosition, vec3(1, 1, 0));
    EXPECT_EQ(called, 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(seq.tween().IsActive());
}

TEST_F(TweenTest, MaterialPropertiesByNameAndAMaterialThatGoesAway) {
    auto m = Material::Create("Lit", vec4(1, 0, 0, 1));
    Tween::MaterialColor(m, "_Color", vec4(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
    Tween::MaterialFloat(m, "_FillAmount", 0.0f, 1.0f).SetEase(Ease::Linear);
    // The value is set after the tween is made but before its first update, so it runs from 4 to 0
    // and shows 2 at half time.
    m->SetFloat("_FillAmount", 4.0f);
    Seconds(0.5f);
    EXPECT_NEAR(m->color().r, 0.5f, 1e-5f);
    EXPECT_NEAR(m->GetFloat("_FillAmount"), 2.0f, 1e-5f);
    // Gives up the test's pointer while both tweens are halfway. They must cope with the loss and
    // still leave the active list.
    m.reset();
    Seconds(1.0f);  // writes nothing, ends normally
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, GenericValuesAndAResetWorld) {
    float v = 1;
    // Getter and setter stand in for a target, so any value can be tweened. Both capture `v` by
    // reference, which must therefore outlive the tween.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(v, 2.0f);
    World::Reset();  // drops every tween; the next world runs new ones
    EXPECT_EQ(Tween::activeCount(), 0);
    Seconds(0.5f);
    // The dropped tween neither jumps to its end nor writes again, so v keeps the 2 it had halfway
    // from 1 to 3.
    EXPECT_FLOAT_EQ(v, 2.0f);
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

}  // namespace
