#pragma once
// Tweens: values that move from where they are to a goal over a duration, eased, with loops,
// delays and callbacks. Create them with the Tween:: factories and shape them fluently:
//
//     eng::Tween::Scale(transform(), eng::vec3(0.3f), 0.1f)
//         .SetRelative().SetEase(eng::Ease::Linear).SetLoops(2, eng::LoopType::Yoyo);
//     eng::Tween::Color(fade, eng::vec4(0, 0, 0, 1), 0.5f).SetRelative().OnComplete([] { ... });
//     eng::Tween::DelayedCall(0.2f, [this] { isReady = true; }, /*ignoreTimeScale=*/true).SetLink(*this);
//
// What a designer can rely on:
// - All tweens advance in one pass per frame at the Tween stage (after routines, before
//   LateUpdate; see World.h), in the order they were created, so of two tweens writing the same
//   value the newer one wins. A tween made during that pass (in a callback) first moves next frame.
// - A tween reads its start value when it starts (its first update after the delay), not when it
//   is made; a relative tween's goal is that start plus the given change.
// - Game time by default (stops while Time::timeScale is 0); SetUpdate(true) counts real time.
// - Loops: SetLoops(n, type) plays n loops in all (2 Yoyo = there and back); -1 loops for ever.
//   Yoyo plays every odd loop backwards in time; Restart jumps back to the start; Incremental
//   keeps adding the change.
// - Complete() jumps to the final value of the last loop and runs OnComplete; an endless tween
//   cannot be completed (Complete does nothing on it, Kill(true) just kills it). Kill() stops where
//   it is without OnComplete.
// - Tween::Complete(target) completes the tweens of that target that exist at the call; tweens
//   started by their OnComplete callbacks are left running, so calling it twice in a row also
//   completes a chain's next step.
// - The target of a transform tween is its Object (Transform& and Object& name the same target);
//   an interface tween's target is its component. When the target (or SetLink's object) is
//   destroyed the tween ends quietly: no value is written and no callback runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

class Object;
class Component;
class Transform;
class Graphic;
class RectTransform;
class Material;

enum class LoopType { Restart, Yoyo, Incremental };
// Fast turns along the shortest way to the goal (the default); FastBeyond360 blends the Euler
// angles, so a goal 720 degrees away makes two whole turns.
enum class RotateMode { Fast, FastBeyond360 };

namespace tween_detail {
struct State;
struct SequenceTrack;
}  // namespace tween_detail

// Handle to one tween. Copies name the same tween; the handle of a finished tween is inert (every
// setter does nothing, IsActive is false), so keeping one around is always safe.
class Tweener {
  public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<tween_detail::State> s) : s_(std::move(s)) {}

    Tweener& SetEase(Ease ease);
    Tweener& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tweener& SetDelay(float seconds);
    // true: count real time, ignoring Time::timeScale.
    Tweener& SetUpdate(bool ignoreTimeScale);
    // The goal is a change from the start value instead of an absolute value.
    Tweener& SetRelative(bool relative = true);
    // What Tween::Complete/Kill(target) find this tween by (also ends it when the target dies).
    Tweener& SetTarget(const Object& o);
    Tweener& SetTarget(const Component& c);
    // Ends this tween quietly when that object or component is destroyed (in addition to the target).
    Tweener& SetLink(const Object& o);
    Tweener& SetLink(const Component& c);
    Tweener& OnStart(std::function<void()> fn);
    Tweener& OnUpdate(std::function<void()> fn);
    Tweener& OnStepComplete(std::function<void()> fn);  // at the end of every loop
    Tweener& OnComplete(std::function<void()> fn);
    Tweener& OnKill(
        std::function<void()> fn);  // whenever it ends, completed or killed (not when its target died)

    void Complete();
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsActive() const;   // not yet ended
    bool IsPlaying() const;  // active and not paused
    float Duration() const;  // of one loop
    float Elapsed() const;   // within the current loop
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

  private:
    friend class Sequence;
    std::shared_ptr<tween_detail::State> s_;
};

// Tweens played one after another (or together) as one tween. A part starts at its place on the
// timeline and reads its start value then; its own delay counts inside its slot. Once added, a part
// is driven only by the sequence (Tween::Complete/Kill(target) no longer find it; complete or kill
// the sequence). A part's endless loops count as one loop. Loops of a sequence restart it: every
// part goes back to its start value, last part first (Yoyo plays as Restart).
class Sequence {
  public:
    Sequence& Append(Tweener t);              // after everything so far
    Sequence& Join(Tweener t);                // with the part appended last
    Sequence& Insert(float at, Tweener t);    // at a time of its own
    Sequence& AppendInterval(float seconds);  // a pause
    Sequence& AppendCallback(std::function<void()> fn);
    // The sequence as a tween: loops, SetUpdate, SetTarget, OnComplete, Complete, Kill...
    Tweener& tween() { return handle_; }
    float Duration() const { return handle_.Duration(); }

  private:
    friend struct Tween;
    Sequence& Place(float at, Tweener& t);
    Tweener handle_;
    tween_detail::SequenceTrack* track_ = nullptr;  // owned by the handle's state
    float lastStart_ = 0;
};

struct ShakeParams {
    int vibrato = 10;          // shakes per second
    float randomness = 90.0f;  // degrees a shake may turn away from straight back (0..180)
    bool snapping = false;     // round each value to whole units
    bool fadeOut = true;       // the shakes die down to nothing at the end
};

struct Tween {
    // Transforms (target: the transform's Object).
    static Tweener Move(Transform& t, vec3 to, float duration);
    static Tweener MoveX(Transform& t, float to, float duration);
    static Tweener MoveY(Transform& t, float to, float duration);
    static Tweener MoveZ(Transform& t, float to, float duration);
    static Tweener LocalMove(Transform& t, vec3 to, float duration);
    static Tweener LocalMoveX(Transform& t, float to, float duration);
    static Tweener LocalMoveY(Transform& t, float to, float duration);
    static Tweener LocalMoveZ(Transform& t, float to, float duration);
    // Euler angles in degrees; relative adds them to the start's angles.
    static Tweener Rotate(Transform& t, vec3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tweener LocalRotate(Transform& t, vec3 toEuler, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Tweener Scale(Transform& t, vec3 to, float duration);
    static Tweener Scale(Transform& t, float to, float duration) { return Scale(t, vec3(to), duration); }
    // Shakes move about the start and end exactly on it; strength per axis (local position, or
    // Euler degrees added to the local rotation). Linear ease unless set otherwise.
    static Tweener ShakePosition(Transform& t, float duration, vec3 strength, ShakeParams p = {});
    static Tweener ShakePosition(Transform& t, float duration, float strength = 1.0f, ShakeParams p = {});
    static Tweener ShakeRotation(Transform& t, float duration, vec3 strength, ShakeParams p = {});
    static Tweener ShakeScale(Transform& t, float duration, vec3 strength, ShakeParams p = {});

    // Interface (target: the component).
    static Tweener Color(Graphic& g, vec4 to, float duration);
    static Tweener Fade(Graphic& g, float toAlpha, float duration);
    static Tweener Size(RectTransform& r, vec2 to, float duration);
    static Tweener AnchorPos(RectTransform& r, vec2 to, float duration);

    // A colour or float property of a material by name ("_Color", "_FillAmount"...). The tween
    // does not keep the material alive; once it is gone the tween writes nothing. No target:
    // SetTarget(renderer) to complete or kill it with its renderer.
    static Tweener MaterialColor(const std::shared_ptr<Material>& m, const std::string& property, vec4 to,
                                 float duration);
    static Tweener MaterialFloat(const std::shared_ptr<Material>& m, const std::string& property, float to,
                                 float duration);

    // Any value through a getter and a setter (no target unless SetTarget/SetLink is called).
    static Tweener To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tweener To(std::function<vec2()> get, std::function<void(vec2)> set, vec2 to, float duration);
    static Tweener To(std::function<vec3()> get, std::function<void(vec3)> set, vec3 to, float duration);
    static Tweener To(std::function<vec4()> get, std::function<void(vec4)> set, vec4 to, float duration);

    static Sequence NewSequence();

    // Calls fn once after the delay; ignoreTimeScale counts real time.
    static Tweener DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);

    // By target. Return how many tweens they touched.
    static int Complete(const Object& target);
    static int Complete(const Transform& target);
    static int Complete(const Component& target);
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);
    static int Kill(const Component& target, bool complete = false);
    static bool IsTweening(const Object& target);
    static bool IsTweening(const Transform& target);
    static bool IsTweening(const Component& target);
    // The targets of the tweens that run towards an end (not endless loops, not delayed calls,
    // not yet waiting out their delay): what is on its way from one rest to the next (the screen check waits for them).
    static std::vector<SlotId> SettlingTargets();
    static int CompleteAll();
    static int KillAll(bool complete = false);
    static int activeCount();

    // Reduced motion, for players who are bothered by it: while on, shakes keep kReducedShake of
    // their strength and the overshooting eases run calmed (Calmed in Ease.h), so nothing bounces
    // or wobbles past its mark. It is read as tweens play, so switching it calms the tweens
    // already running too. Off by default and after a world reset.
    static constexpr float kReducedShake = 0.2f;
    static void SetReducedMotion(bool on);
    static bool ReducedMotion();

    // One pass of every tween; the Tween stage calls it with the frame's times. Public for
    // benchmarks and tools that drive tweens without a World frame.
    static void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace eng
