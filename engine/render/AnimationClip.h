#pragma once
// Animation clips as data: a length, named events at times, and simple keyframe tracks that move,
// turn or scale named parts of the animated object. Animator (state machine with parameters) and
// ClipPlayer (plays clips by name) both step clips through ClipCursor.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Transform;

struct AnimationEvent {
    std::string name;   // what listeners receive
    float time = 0.0f;  // seconds from the start of the clip
};

enum class TrackProperty { LocalPosition, LocalEuler, LocalScale };

struct Keyframe {
    float time = 0.0f;
    vec3 value{0.0f};
};

// Keys are linearly interpolated; before the first key the first value holds, after the last the
// last. `path` names a part below the animated object ("" is the object itself, "arm/hand" walks
// down); a missing part is skipped.
struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<Keyframe> keys;
    vec3 Sample(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks;
};

// Plays one clip forward: advances time, reports each event whose time was passed (in order, once
// per pass, also across loop wraps) and poses the tracks.
class ClipCursor {
  public:
    void Start(const AnimationClip* clip);
    void Rebind(const AnimationClip* clip) { clip_ = clip; }
    // Advances by dt (>= 0); calls onEvent for every event passed. Returns false once a one-shot
    // clip has reached its end (the final pose is applied and events at the very end fire).
    bool Advance(float dt, const std::function<void(const AnimationEvent&)>& onEvent);
    void Pose(Transform& root) const;
    const AnimationClip* clip() const { return clip_; }
    float time() const { return time_; }
    float normalizedTime() const;
    bool finished() const { return finished_; }

  private:
    const AnimationClip* clip_ = nullptr;
    float time_ = 0.0f;
    bool finished_ = false;
    bool startEventsPending_ = false;
};

}  // namespace eng
