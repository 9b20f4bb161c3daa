/*
 * Steps one clip through time and turns the time into poses. Start sets the clip and rewinds,
 * Advance moves the clock and reports the events it passes, and Pose samples the tracks at the
 * time Advance left, so callers advance first and pose second.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

// Scans for the first key at or after t, so keys must be in ascending time. With keys at 1 and 3,
// t = 1.5 gives f = 0.25.
vec3 AnimationTrack::Sample(float t) const {
    if (keys.empty()) return vec3(0.0f);
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            float span = b.time - a.time;
            // Keys at practically the same time make a jump to the later value instead of a
            // division by zero.
            float f = span > 1e-6f ? (t - a.time) / span : 1.0f;
            return glm::mix(a.value, b.value, f);
        }
    }
    return keys.back().value;
}

void ClipCursor::Start(const AnimationClip* clip) {
    clip_ = clip;
    time_ = 0.0f;
    finished_ = false;
    startEventsPending_ = true;
}

float ClipCursor::normalizedTime() const {
    if (!clip_ || clip_->length <= 0) return 1.0f;
    return time_ / clip_->length;
}

bool ClipCursor::Advance(float dt, const std::function<void(const AnimationEvent&)>& onEvent) {
    if (!clip_ || finished_) return false;
    dt = std::max(dt, 0.0f);
    float len = std::max(clip_->length, 0.0f);
    // Events fire when time passes them: (from, to], plus those at exactly 0 on the first step.
    auto fire = [&](float from, float to, bool includeFrom) {
        // Events are called in list order, whatever their times.
        for (const AnimationEvent& e : clip_->events)
            if ((e.time > from || (includeFrom && e.time >= from)) && e.time <= to && onEvent) onEvent(e);
    };
    float from = time_;
    float to = time_ + dt;
    bool first = startEventsPending_;
    startEventsPending_ = false;
    // A clip without length cannot divide or wrap time, so it only fires events at 0: once for a
    // one-shot, on each call for a loop.
    if (len <= 0.0f) {
        fire(0.0f, 0.0f, true);
        finished_ = !clip_->loop;
        return !finished_;
    }
    if (to < len) {
        fire(from, to, first);
        time_ = to;
        return true;
    }
    if (!clip_->loop) {
        fire(from, len, first);
        // Clamping to the end makes the following Pose show the final keys.
        time_ = len;
        finished_ = true;
        return false;
    }
    // Looping: finish this pass, then whole passes (a long frame), then the remainder.
    fire(from, len, first);
    // With length 1, time 0.75 and dt 2.5, rest is 2.25: two whole passes, then time 0.25.
    float rest = to - len;
    int wholePasses = std::min(int(rest / len), 4);  // a stalled frame does not replay events endlessly
    for (int i = 0; i < wholePasses; ++i) fire(0.0f, len, true);
    time_ = std::fmod(rest, len);
    fire(0.0f, time_, true);
    return true;
}

void ClipCursor::Pose(Transform& root) const {
    if (!clip_) return;
    for (const AnimationTrack& tr : clip_->tracks) {
        Transform* t = tr.path.empty() ? &root : root.Find(tr.path);
        if (!t) continue;
        vec3 v = tr.Sample(time_);
        switch (tr.property) {
            case TrackProperty::LocalPosition:
                t->localPosition = v;
                break;
            case TrackProperty::LocalEuler:
                t->SetLocalEulerAngles(v);
                break;
            case TrackProperty::LocalScale:
                t->localScale = v;
                break;
        }
    }
}

}  // namespace eng
