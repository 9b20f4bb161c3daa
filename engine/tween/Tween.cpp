/*
 * Runs tweens from one shared list of State objects. Add appends a state and makes sure a Tween
 * stage system exists; that system calls Tween::Update each frame, which passes live, unpaused
 * states to Step for the delay, the eased values and the callbacks. Sequence parts leave the list
 * at the next pass and are then driven by their SequenceTrack through the same Step. Ending a
 * tween only sets a flag, and the list is compacted at the end of the pass. Callbacks run in the
 * middle of this work and may kill tweens or destroy targets, hence the repeated checks of ended
 * and Alive.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/ValueTrack.h"

namespace eng {
namespace tween_detail {
namespace {

struct Manager {
    std::vector<std::shared_ptr<State>> tweens;
    bool registered = false;  // the Tween stage system of the current World
    bool updating = false;    // inside Tween::Update
    // Stays true across world resets, so the hook is added once; registered is cleared by that
    // hook.
    bool resetHooked = false;
    bool reducedMotion = false;
};

Manager& M() {
    static Manager m;
    return m;
}

void EnsureSystem() {
    Manager& m = M();
    if (!m.resetHooked) {
        m.resetHooked = true;
        // A reset drops every tween with the world (no callbacks: their objects are gone).
        World::AddResetHook([] {
            // A reset from inside a callback of the frame pass: end them all and let the pass
            // drop them, since it still walks the list.
            if (M().updating)
                for (auto& s : M().tweens) s->ended = true;
            else
                M().tweens.clear();
            // The system belonged to the old world, so the next EnsureSystem has to add it to the
            // new one.
            M().registered = false;
            M().reducedMotion = false;
        });
    }
    if (!m.registered) {
        m.registered = true;
        World::Get().AddSystem(Stage::Tween, [] { Tween::Update(Time::deltaTime, Time::unscaledDeltaTime); });
    }
}

// An id that was never set counts as alive, so delayed calls and plain value tweens run without a
// target or link.
bool Alive(const State& s) {
    if (s.target.IsValid() && !slots::Get(s.target)) return false;
    if (s.link.IsValid() && !slots::Get(s.link)) return false;
    return true;
}

void Call(const std::function<void()>& fn) {
    if (fn) fn();
}

// Writes loop `loop` at linear progress `t` of that loop.
void ApplyAt(State& s, int loop, float t) {
    if (!s.track) return;
    // Loops count from 0, so Yoyo with 2 loops runs loop 0 forwards and loop 1 backwards. Flipping
    // t before easing makes the way back retrace the same curve: t = 0.25 is evaluated at 0.75.
    bool backwards = s.loopType == LoopType::Yoyo && (loop % 2) == 1;
    // The stored ease is left as it is, so turning reduced motion on or off takes effect at the
    // next write.
    float e = Evaluate(M().reducedMotion ? Calmed(s.ease) : s.ease, backwards ? 1 - t : t);
    s.track->Apply(e, s.loopType == LoopType::Incremental ? loop : 0);
}

void ApplyFinal(State& s) {
    if (s.endless()) return;
    // The last loop at its end: 3 Incremental loops give loop 2 at 1.0, while 2 Yoyo loops give
    // loop 1 at 1.0, which flips to 0 and lands on the start value.
    ApplyAt(s, std::max(s.loops, 1) - 1, 1.0f);
}

void Begin(State& s) {
    // Set before onStart runs, so a Complete from that callback does not begin the track a second
    // time.
    s.started = true;
    if (s.track) s.track->Begin(s.relative);
    Call(s.onStart);
}

void End(State& s, bool completed) {
    if (s.ended) return;
    // Set before the callbacks, so a Kill or Complete called from inside them returns at once and
    // onKill is not run twice.
    s.ended = true;
    if (completed) Call(s.onComplete);
    Call(s.onKill);
}

void CompleteOne(State& s) {
    if (s.ended || s.endless() || !Alive(s)) return;
    // A tween completed before its first step still needs its start value, from which a relative
    // goal is worked out. onStart may then kill it or destroy its target, so both are checked
    // again.
    if (!s.started) Begin(s);
    if (s.ended || !Alive(s)) return;
    ApplyFinal(s);
    s.completedLoops = std::max(s.loops, 1);
    s.delayLeft = 0;
    End(s, true);
}

void KillOne(State& s, bool complete) {
    if (s.ended) return;
    if (complete && !s.endless()) {
        CompleteOne(s);
        // CompleteOne does nothing when the target is gone, and then the tween still has to be
        // ended below, without callbacks.
        if (s.ended) return;
    }
    if (Alive(s))
        End(s, false);
    else
        s.ended = true;
}

void Step(State& s, float dt) {
    if (s.delayLeft > 0) {
        s.delayLeft -= dt;
        if (s.delayLeft > 0) return;
        // Time left over from the delay goes into the first loop: with 0.010 s of delay left and a
        // 0.016 s frame, the tween starts 0.006 s in.
        dt = -s.delayLeft;
        s.delayLeft = 0;
    }
    if (!s.started) {
        Begin(s);
        if (s.ended || !Alive(s)) return;
    }
    s.elapsed += dt;
    // Frame times summed in float fall a hair short: 60 frames of 1/60 s must end a 1 s loop.
    const float slack = 1e-5f * (1.0f + s.duration);
    // One long step can finish several loops: 0.25 s on a 0.1 s loop ends two and leaves 0.05 s. A
    // zero duration enters here too and leaves by a return, so the division below never sees it.
    while (s.duration <= 0 || s.elapsed >= s.duration - slack) {
        // The count goes up before the callbacks, so CompletedLoops() read in onStepComplete
        // already includes this loop.
        int loop = s.completedLoops++;
        if (!s.endless() && s.completedLoops >= s.loops) {
            ApplyFinal(s);
            Call(s.onStepComplete);
            // If onStepComplete killed the tween, End returns at once and onComplete is not run.
            End(s, true);
            return;
        }
        ApplyAt(s, loop, 1.0f);
        Call(s.onStepComplete);
        if (s.ended || !Alive(s)) return;
        if (s.duration <= 0) {  // an endless zero-length tween: one loop a frame
            s.elapsed = 0;
            return;
        }
        // The slack can end a loop slightly early, which would leave a tiny negative remainder
        // without the clamp.
        s.elapsed = std::max(s.elapsed - s.duration, 0.0f);
    }
    ApplyAt(s, s.completedLoops, s.elapsed / s.duration);
    Call(s.onUpdate);
}

}  // namespace

// Drives the parts of a sequence to the sequence's time.
struct SequenceTrack : Track {
    // Shared ownership keeps the parts alive after the frame pass has dropped them from the
    // manager's list.
    std::vector<std::shared_ptr<State>> parts;
    // Timeline position of the last Apply; a smaller new one means that the sequence has looped.
    float time = 0;

    float Length() const {
        float end = 0;
        // A part placed at 0.5 with a delay of 0.1 and two loops of 0.2 ends at 1.0. The latest
        // end counts, not the sum.
        for (auto& p : parts) end = std::max(end, p->sequenceAt + p->length());
        return end;
    }
    // Nothing to read here: each part reads its own start value when the timeline reaches it.
    void Begin(bool) override {}
    void Rewind() {
        // Last part first, so that where several parts write one value, the start value of the
        // earliest added is written last and stands. started stays true, so the next round reuses
        // the start values already read and does not run onStart again.
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
            State& p = **it;
            if (p.started && Alive(p)) ApplyAt(p, 0, 0.0f);
            p.elapsed = 0;
            p.completedLoops = 0;
            p.delayLeft = p.delay;
            p.ended = false;
            p.sequenceDone = 0;
        }
        time = 0;
    }
    void Apply(float e, int) override {
        float at = e * Length();
        if (at < time - 1e-6f) Rewind();
        time = at;
        for (auto& part : parts) {
            State& p = *part;
            if (p.ended || at < p.sequenceAt) continue;
            if (!Alive(p)) {
                p.ended = true;
                continue;
            }
            // For a part at 1.0, a move of the timeline from 0.9 to 1.2 gives want 0.2 and a delta
            // of 0.2. Capping at the length stops a long jump from overrunning the part.
            float want = std::min(at - p.sequenceAt, p.length());
            float delta = want - p.sequenceDone;
            // A zero-length part, such as a callback, has a delta of 0 and must still get its
            // Step.
            if (delta <= 0 && p.length() > 0) continue;
            p.sequenceDone = want;
            Step(p, std::max(delta, 0.0f));
            // The timeline's end is the part's end, whatever float sums said.
            if (want >= p.length() && !p.ended) CompleteOne(p);
        }
    }
};

namespace {

template <class Fn>
int ForTarget(SlotId target, Fn fn) {
    // Snapshot: tweens made by callbacks during this call are left alone.
    std::vector<std::shared_ptr<State>> hit;
    for (auto& s : M().tweens)
        if (!s->ended && !s->inSequence && s->target == target) hit.push_back(s);
    // The snapshot's shared pointers keep the states valid even if a callback resets the world and
    // clears the list.
    for (auto& s : hit) fn(*s);
    // Counts the tweens matched, including endless ones that CompleteOne leaves running.
    return static_cast<int>(hit.size());
}

}  // namespace

std::shared_ptr<State> Add(std::unique_ptr<Track> track, float duration, SlotId target) {
    EnsureSystem();
    auto s = std::make_shared<State>();
    s->track = std::move(track);
    // Step treats a zero duration as a loop that is over at once, so negative values are folded
    // into it.
    s->duration = std::max(duration, 0.0f);
    s->target = target;
    M().tweens.push_back(s);
    return s;
}

}  // namespace tween_detail

using namespace tween_detail;

// --- handle ----------------------------------------------------------------------------------

#define TWEENER_SET(body)   \
    if (s_ && !s_->ended) { \
        body;               \
    }                       \
    return *this

// Like the other setters, does nothing on an empty or ended handle but still returns *this, so a
// call chain carries on.
Tweener& Tweener::SetEase(Ease ease) {
    TWEENER_SET(s_->ease = ease);
}
Tweener& Tweener::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 (endless), and 0 becomes 1.
    TWEENER_SET(s_->loops = loops < 0 ? -1 : std::max(loops, 1); s_->loopType = type);
}
Tweener& Tweener::SetDelay(float seconds) {
    // delayLeft is what Step counts down; delay is kept for length() and for Rewind. Calling this
    // while the delay runs starts the wait afresh.
    TWEENER_SET(if (!s_->started) s_->delay = s_->delayLeft = std::max(seconds, 0.0f));
}
Tweener& Tweener::SetUpdate(bool ignoreTimeScale) {
    TWEENER_SET(s_->ignoreTimeScale = ignoreTimeScale);
}
Tweener& Tweener::SetRelative(bool relative) {
    // The track reads this once, in Begin, so a later change would have no effect.
    TWEENER_SET(if (!s_->started) s_->relative = relative);
}
Tweener& Tweener::SetTarget(const Object& o) {
    TWEENER_SET(s_->target = o.slotId());
}
Tweener& Tweener::SetTarget(const Component& c) {
    TWEENER_SET(s_->target = c.slotId());
}
Tweener& Tweener::SetLink(const Object& o) {
    TWEENER_SET(s_->link = o.slotId());
}
Tweener& Tweener::SetLink(const Component& c) {
    TWEENER_SET(s_->link = c.slotId());
}
Tweener& Tweener::OnStart(std::function<void()> fn) {
    TWEENER_SET(s_->onStart = std::move(fn));
}
Tweener& Tweener::OnUpdate(std::function<void()> fn) {
    TWEENER_SET(s_->onUpdate = std::move(fn));
}
Tweener& Tweener::OnStepComplete(std::function<void()> fn) {
    TWEENER_SET(s_->onStepComplete = std::move(fn));
}
Tweener& Tweener::OnComplete(std::function<void()> fn) {
    TWEENER_SET(s_->onComplete = std::move(fn));
}
Tweener& Tweener::OnKill(std::function<void()> fn) {
    TWEENER_SET(s_->onKill = std::move(fn));
}
#undef TWEENER_SET

void Tweener::Complete() {
    if (s_) CompleteOne(*s_);
}
void Tweener::Kill(bool complete) {
    if (s_) KillOne(*s_, complete);
}
void Tweener::Pause() {
    // Tween::Update checks this flag but Step does not, so a paused tween can still be completed,
    // and a part inside a sequence keeps moving.
    if (s_) s_->paused = true;
}
void Tweener::Play() {
    if (s_) s_->paused = false;
}
bool Tweener::IsActive() const {
    // Alive makes this false as soon as the target is destroyed, before the next pass marks the
    // tween as ended.
    return s_ && !s_->ended && Alive(*s_);
}
bool Tweener::IsPlaying() const {
    return IsActive() && !s_->paused;
}
float Tweener::Duration() const {
    return s_ ? s_->duration : 0.0f;
}
float Tweener::Elapsed() const {
    return s_ ? s_->elapsed : 0.0f;
}
int Tweener::CompletedLoops() const {
    return s_ ? s_->completedLoops : 0;
}

// --- generic values and delayed calls ----------------------------------------------------------

template <class V>
static Tweener MakeTo(std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    return Tweener(Add(std::make_unique<ValueTrack<V>>(std::move(get), std::move(set), to), duration, {}));
}
Tweener Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return MakeTo(std::move(get), std::move(set), to, duration);
}
Tweener Tween::To(std::function<vec2()> get, std::function<void(vec2)> set, vec2 to, float duration) {
    return MakeTo(std::move(get), std::move(set), to, duration);
}
Tweener Tween::To(std::function<vec3()> get, std::function<void(vec3)> set, vec3 to, float duration) {
    return MakeTo(std::move(get), std::move(set), to, duration);
}
Tweener Tween::To(std::function<vec4()> get, std::function<void(vec4)> set, vec4 to, float duration) {
    return MakeTo(std::move(get), std::move(set), to, duration);
}

Tweener Tween::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    auto s = Add(nullptr, 0.0f, {});
    // With no track and zero duration, the Step that uses up the delay goes straight on to
    // onComplete. Even with 0 seconds, fn waits for a pass and is not called from here.
    s->delay = s->delayLeft = std::max(seconds, 0.0f);
    s->ignoreTimeScale = ignoreTimeScale;
    s->ease = Ease::Linear;
    s->onComplete = std::move(fn);
    return Tweener(s);
}

// --- sequences ---------------------------------------------------------------------------------

Sequence Tween::NewSequence() {
    auto track = std::make_unique<SequenceTrack>();
    // Taken before the track moves into the State; it stays valid because handle_ keeps that State
    // alive.
    SequenceTrack* raw = track.get();
    Sequence seq;
    seq.handle_ = Tweener(Add(std::move(track), 0.0f, {}));
    seq.handle_.SetEase(Ease::Linear);
    seq.track_ = raw;
    return seq;
}

Sequence& Sequence::Place(float at, Tweener& t) {
    State* seq = handle_.s_.get();
    // A part that is refused is left untouched and goes on running by itself.
    if (!seq || seq->ended || seq->started || !t.s_ || t.s_->ended || t.s_->started || t.s_->inSequence)
        return *this;
    State& p = *t.s_;
    // An endless part would have no end on the timeline.
    if (p.endless()) p.loops = 1;
    p.inSequence = true;
    p.sequenceAt = std::max(at, 0.0f);
    track_->parts.push_back(t.s_);
    seq->duration = track_->Length();
    return *this;
}

Sequence& Sequence::Append(Tweener t) {
    // Remembered for Join: after parts of 1 s and 0.5 s it is 1.0, so a joined part starts with
    // the second one. Insert leaves it alone, but an interval or a callback moves it as well.
    lastStart_ = Duration();
    return Place(lastStart_, t);
}
Sequence& Sequence::Join(Tweener t) {
    return Place(lastStart_, t);
}
Sequence& Sequence::Insert(float at, Tweener t) {
    return Place(at, t);
}
Sequence& Sequence::AppendInterval(float seconds) {
    auto gap = Add(nullptr, std::max(seconds, 0.0f), {});
    return Append(Tweener(gap));
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto call = Add(nullptr, 0.0f, {});
    // Rewind clears the part's ended flag, so fn runs again in each loop of the sequence.
    call->onComplete = std::move(fn);
    return Append(Tweener(call));
}

// --- by target ---------------------------------------------------------------------------------

int Tween::Complete(const Object& target) {
    return ForTarget(target.slotId(), [](State& s) { CompleteOne(s); });
}
int Tween::Complete(const Transform& target) {
    return Complete(target.object());
}
int Tween::Complete(const Component& target) {
    return ForTarget(target.slotId(), [](State& s) { CompleteOne(s); });
}
int Tween::Kill(const Object& target, bool complete) {
    return ForTarget(target.slotId(), [complete](State& s) { KillOne(s, complete); });
}
int Tween::Kill(const Transform& target, bool complete) {
    return Kill(target.object(), complete);
}
int Tween::Kill(const Component& target, bool complete) {
    return ForTarget(target.slotId(), [complete](State& s) { KillOne(s, complete); });
}
// Paused tweens and those still waiting out their delay count too.
static bool AnyFor(SlotId target) {
    for (auto& s : M().tweens)
        if (!s->ended && !s->inSequence && s->target == target) return true;
    return false;
}
bool Tween::IsTweening(const Object& target) {
    return AnyFor(target.slotId());
}
bool Tween::IsTweening(const Transform& target) {
    return AnyFor(target.object().slotId());
}
bool Tween::IsTweening(const Component& target) {
    return AnyFor(target.slotId());
}
std::vector<SlotId> Tween::SettlingTargets() {
    // One entry per tween: a target may appear twice, and a tween without a target adds an invalid
    // id.
    std::vector<SlotId> out;
    for (auto& s : M().tweens)
        if (!s->ended && s->track && !s->endless() && s->delayLeft <= 0) out.push_back(s->target);
    return out;
}

void Tween::SetReducedMotion(bool on) {
    EnsureSystem();  // hooks the reset that turns it off again
    M().reducedMotion = on;
}
bool Tween::ReducedMotion() {
    return M().reducedMotion;
}

int Tween::CompleteAll() {
    // Works on a copy because callbacks may add tweens or clear the list; tweens added meanwhile
    // are not completed. The ended check below is made at each turn, since an earlier callback may
    // have ended a later tween.
    auto snapshot = M().tweens;
    int n = 0;
    for (auto& s : snapshot)
        if (!s->ended && !s->endless() && !s->inSequence) {
            CompleteOne(*s);
            ++n;
        }
    return n;
}
int Tween::KillAll(bool complete) {
    auto snapshot = M().tweens;
    int n = 0;
    for (auto& s : snapshot)
        if (!s->ended && !s->inSequence) {
            // Endless tweens are ended here too, unlike in CompleteAll.
            KillOne(*s, complete);
            ++n;
        }
    return n;
}
int Tween::activeCount() {
    int n = 0;
    for (auto& s : M().tweens)
        if (!s->ended && !s->inSequence) ++n;
    return n;
}

void Tween::Update(float deltaTime, float unscaledDeltaTime) {
    Manager& m = M();
    auto& list = m.tweens;
    // Tweens added during the pass (by callbacks) wait for the next frame. Index access, since a
    // callback may append to the list; states stay alive in it until the compaction below.
    m.updating = true;
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        State* s = list[i].get();
        if (s->ended || s->inSequence) continue;
        if (!Alive(*s)) {
            // Set directly and not through End, which would run the callbacks.
            s->ended = true;  // target gone: stop quietly
            continue;
        }
        if (s->paused) continue;
        Step(*s, s->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    m.updating = false;
    // remove_if keeps the order of the rest, on which "the newer tween wins" depends. Sequence
    // parts leave the list here but live on in their track.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<State>& s) { return s->ended || s->inSequence; }),
               list.end());
}

}  // namespace eng
