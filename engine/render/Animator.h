#pragma once
// An animation state machine: named float, bool and trigger parameters, states that each play a
// clip, and transitions that fire on conditions over the parameters. Stepped at Stage::Late:
// transitions are checked first (a trigger that fires a transition is used up), then the current
// clip advances by frame time x speed, firing its animation events to the listeners, and the
// clip's tracks pose the object's parts.
//
// Gameplay that only needs parameters can use an Animator with no states at all: SetFloat/SetBool
// and the getters work the same (the keeper's "Velocity", the boat's "isMoving").
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"

namespace eng {

enum class ConditionMode { If, IfNot, Greater, Less, Trigger };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // "" or "*": from any state (except the target itself)
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;                   // also wait for the current clip's end
};

class Animator : public Component {
  public:
    float speed = 1.0f;

    Animator();
    ~Animator() override;

    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool GetTrigger(const std::string& name) const;

    // The first state added is the default state, entered when the animator starts.
    void AddState(const std::string& state, AnimationClip clip);
    void AddTransition(AnimatorTransition t) { transitions_.push_back(std::move(t)); }
    // Jumps to a state at once (its clip from the start). Unknown names are ignored.
    void Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    float normalizedTime() const { return cursor_.normalizedTime(); }

    // Animation events: listeners get every event whose name matches ("" listens to all).
    using EventFn = std::function<void(const std::string& eventName)>;
    void AddEventListener(const std::string& eventName, EventFn fn);

    void Start() override;
    void Step(float dt);

  private:
    bool Holds(const AnimatorCondition& c) const;
    void Enter(const std::string& state);
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, AnimationClip> states_;
    std::string defaultState_;
    std::string current_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<std::pair<std::string, EventFn>> listeners_;
    ClipCursor cursor_;
};

// Plays clips by name on its object (a flower's death, a chest's opening). Events reach the
// listeners as with Animator; `playing` ends when a one-shot clip reaches its end.
class ClipPlayer : public Component {
  public:
    float speed = 1.0f;
    std::string playAutomatically;  // clip started when the object starts ("" none)

    ClipPlayer();
    ~ClipPlayer() override;

    // A clip with the name of an existing one replaces it.
    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& clips() const { return clips_; }
    // False when no clip has that name (the current clip keeps playing).
    bool Play(const std::string& clipName);
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(const std::string& clipName) const;
    using EventFn = std::function<void(const std::string& eventName)>;
    void AddEventListener(const std::string& eventName, EventFn fn);

    void Start() override;
    void Step(float dt);

  private:
    std::vector<AnimationClip> clips_;
    std::vector<std::pair<std::string, EventFn>> listeners_;
    std::string currentName_;
    ClipCursor cursor_;
    bool playing_ = false;
};

}  // namespace eng
