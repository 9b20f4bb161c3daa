#pragma once
// Inside of the tween engine: the state of one tween and the tracks that read and write values.
// Only engine/tween includes this.
#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng::tween_detail {

// Reads the start value and writes eased values. `e` is the eased progress of the current loop
// (0 start, 1 goal, beyond for overshooting eases); `loop` counts finished loops for Incremental.
struct Track {
    virtual ~Track() = default;
    virtual void Begin(bool relative) = 0;
    virtual void Apply(float e, int loop) = 0;
};

struct State {
    std::unique_ptr<Track> track;  // null for a delayed call
    SlotId target;                 // what Complete/Kill(target) match
    SlotId link;                   // ends quietly when dead (invalid: never)
    float duration = 0;
    float delay = 0;
    float delayLeft = 0;
    float elapsed = 0;  // within the current loop
    int loops = 1;      // -1 endless
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool started = false;
    bool paused = false;
    bool ended = false;
    bool inSequence = false;  // driven by its sequence, not by the frame pass
    float sequenceAt = 0;     // its start on the sequence's timeline
    float sequenceDone = 0;   // how much of its length the sequence has played
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool endless() const { return loops < 0; }
    float length() const { return delay + duration * float(std::max(loops, 1)); }
};

// Adds a tween to the running set and returns it (registers the frame system on first use).
std::shared_ptr<State> Add(std::unique_ptr<Track> track, float duration, SlotId target);

}  // namespace eng::tween_detail
