/*
 * Runs state machines and plain clip players from one shared late step. StepAll visits the
 * animators, then the players, and each Step advances its ClipCursor, poses the object and only
 * then tells the listeners. Event names are gathered during the advance and sent last, because a
 * listener may switch clips or destroy the component.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/LateSystem.h"
#include "engine/render/Registry.h"

namespace eng {
namespace {
void StepAll() {
    float dt = Time::deltaTime;
    const auto& animators = Registry<Animator>::Snapshot();
    // Listeners run inside Step and can destroy or disable components further down the list, so
    // each one is checked right before its turn.
    for (Animator* a : animators)
        if (!a->IsDestroyed() && a->isActiveAndEnabled()) a->Step(dt);
    const auto& players = Registry<ClipPlayer>::Snapshot();
    for (ClipPlayer* p : players)
        if (!p->IsDestroyed() && p->isActiveAndEnabled()) p->Step(dt);
}
// Both component classes share this one instance, so StepAll is added once per World however many
// components exist.
LateSystem& Stepper() {
    static LateSystem s(&StepAll);
    return s;
}
using Listeners = std::vector<std::pair<std::string, std::function<void(const std::string&)>>>;
// Listeners are copied before the calls: a listener may add listeners or destroy the object.
void Notify(const Listeners& listeners, const std::string& name) {
    auto copy = listeners;
    for (auto& [filter, fn] : copy)
        if (filter.empty() || filter == name) fn(name);
}
}  // namespace

Animator::Animator() {
    Registry<Animator>::Add(this);
    Stepper().Ensure();
}
Animator::~Animator() {
    Registry<Animator>::Remove(this);
}

// A parameter that was never set reads as 0, and reading it adds no entry.
float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}
bool Animator::GetTrigger(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

// Adding a known name replaces its clip in the same map node. The cursor's pointer into states_
// therefore stays valid, also when other states are added.
void Animator::AddState(const std::string& state, AnimationClip clip) {
    if (clip.name.empty()) clip.name = state;
    states_[state] = std::move(clip);
    if (defaultState_.empty()) defaultState_ = state;
}

void Animator::AddEventListener(const std::string& eventName, EventFn fn) {
    listeners_.emplace_back(eventName, std::move(fn));
}

// Restarts the clip even when the state is already current. An unknown name leaves the current
// state running.
void Animator::Enter(const std::string& state) {
    auto it = states_.find(state);
    if (it == states_.end()) return;
    current_ = state;
    cursor_.Start(&it->second);
}

void Animator::Play(const std::string& state) {
    Enter(state);
}

void Animator::Start() {
    Stepper().Ensure();
    // A Play made before Start has already set current_, so the default does not override it.
    if (current_.empty() && !defaultState_.empty()) Enter(defaultState_);
}

// Unset parameters count as 0 or false, so IfNot holds for a bool nobody has set. Greater and Less
// are strict: a value equal to the threshold satisfies neither.
bool Animator::Holds(const AnimatorCondition& c) const {
    switch (c.mode) {
        case ConditionMode::If:
            return GetBool(c.parameter);
        case ConditionMode::IfNot:
            return !GetBool(c.parameter);
        case ConditionMode::Greater:
            return GetFloat(c.parameter) > c.threshold;
        case ConditionMode::Less:
            return GetFloat(c.parameter) < c.threshold;
        case ConditionMode::Trigger:
            return GetTrigger(c.parameter);
    }
    return false;
}

// At most one transition is taken per step, the first in the order added that qualifies. The
// entered clip then advances by this same frame's time.
void Animator::Step(float dt) {
    if (current_.empty() && !defaultState_.empty()) Enter(defaultState_);
    for (const AnimatorTransition& t : transitions_) {
        // Any-state transitions skip the current state, or they would restart it on each step
        // while their conditions hold. Naming the state in both from and to does allow a restart.
        bool fromHere = t.from == current_ || ((t.from.empty() || t.from == "*") && t.to != current_);
        if (!fromHere || !states_.count(t.to)) continue;
        if (t.hasExitTime && !cursor_.finished() && cursor_.normalizedTime() < 1.0f) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) { return Holds(c); }))
            continue;
        // Triggers are used up only once the whole transition is accepted; one that fails another
        // condition keeps its trigger for a later step.
        for (const AnimatorCondition& c : t.conditions)
            if (c.mode == ConditionMode::Trigger) triggers_.erase(c.parameter);
        Enter(t.to);
        break;
    }
    // An animator with parameters but no states ends here.
    if (!cursor_.clip()) return;
    std::vector<std::string> fired;
    cursor_.Advance(dt * speed, [&](const AnimationEvent& e) { fired.push_back(e.name); });
    cursor_.Pose(transform());
    // The id is taken before the first call, since members must not be touched once a listener has
    // destroyed this component.
    SlotId self = slotId();
    for (const std::string& name : fired) {
        if (!slots::Get(self)) return;  // a listener destroyed us
        Notify(listeners_, name);
    }
}

ClipPlayer::ClipPlayer() {
    Registry<ClipPlayer>::Add(this);
    Stepper().Ensure();
}
ClipPlayer::~ClipPlayer() {
    Registry<ClipPlayer>::Remove(this);
}

// Unlike Play, this does not restart a playing clip: a replacement carries on from the current
// time.
void ClipPlayer::AddClip(AnimationClip clip) {
    auto same = std::find_if(clips_.begin(), clips_.end(), [&](auto& c) { return c.name == clip.name; });
    if (same != clips_.end())
        *same = std::move(clip);
    else
        clips_.push_back(std::move(clip));
    // The list may have moved: point the cursor at the playing clip again, keeping its time.
    if (playing_)
        for (const AnimationClip& c : clips_)
            if (c.name == currentName_) cursor_.Rebind(&c);
}

// Playing the current clip again restarts it from 0.
bool ClipPlayer::Play(const std::string& clipName) {
    Stepper().Ensure();
    for (const AnimationClip& c : clips_) {
        if (c.name != clipName) continue;
        currentName_ = clipName;
        cursor_.Start(&c);
        playing_ = true;
        return true;
    }
    return false;
}

// The object keeps its last pose; a later Play starts from the beginning, as there is no resume.
void ClipPlayer::Stop() {
    playing_ = false;
}

bool ClipPlayer::IsPlaying(const std::string& clipName) const {
    return playing_ && currentName_ == clipName;
}

void ClipPlayer::AddEventListener(const std::string& eventName, EventFn fn) {
    listeners_.emplace_back(eventName, std::move(fn));
}

void ClipPlayer::Start() {
    if (!playAutomatically.empty() && !playing_) Play(playAutomatically);
}

void ClipPlayer::Step(float dt) {
    if (!playing_) return;
    std::vector<std::string> fired;
    // Set before the listeners run, so a Play or Stop called from one is not overwritten. The step
    // that ends a one-shot still poses it below.
    playing_ = cursor_.Advance(dt * speed, [&](const AnimationEvent& e) { fired.push_back(e.name); });
    cursor_.Pose(transform());
    SlotId self = slotId();
    for (const std::string& name : fired) {
        if (!slots::Get(self)) return;
        Notify(listeners_, name);
    }
}

}  // namespace eng
