#pragma once
// The plain kind of track: a value read by a getter at the start and written by a setter, blended
// linearly from the start to the goal by the eased progress.
#include <functional>

#include "engine/tween/TweenState.h"

namespace eng::tween_detail {

template <class V>
struct ValueTrack : Track {
    std::function<V()> get;
    std::function<void(V)> set;
    V goal;  // absolute goal, or the change when relative
    V start{};
    V change{};

    ValueTrack(std::function<V()> g, std::function<void(V)> s, V to)
        : get(std::move(g)), set(std::move(s)), goal(to) {}
    void Begin(bool relative) override {
        start = get();
        change = relative ? goal : goal - start;
    }
    void Apply(float e, int loop) override { set(start + change * (static_cast<float>(loop) + e)); }
};

}  // namespace eng::tween_detail
