#pragma once
// Going after one thing at a time (a booster pickup, a wild bee): the nearest candidate that is
// not given up on, and the patience a person has with it before leaving it for a while.
#include <cmath>
#include <vector>

#include "app/bot/BotGiveUps.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace bot {

// The nearest of `candidates` that `usable` accepts, at a finite place, or null.
template <class T, class Usable>
T* Nearest(const std::vector<eng::Ref<T>>& candidates, eng::vec3 from, Usable usable) {
    T* best = nullptr;
    float bestD = 0;
    for (const eng::Ref<T>& ref : candidates) {
        T* c = ref.get();
        if (!c || !usable(*c)) continue;
        eng::vec3 p = c->transform().position();
        if (!std::isfinite(p.x) || !std::isfinite(p.z)) continue;
        float d = glm::distance(from, p);
        if (!best || d < bestD) best = c, bestD = d;
    }
    return best;
}

template <class T>
struct Pursuit {
    eng::Ref<T> target;
    double since = -1, lastStep = -1;  // since: this pursuit began (a break of a second starts anew)
    GiveUps left;

    // Called each frame the bot goes after `t`; false once `patience` seconds have passed, and
    // then `t` is left alone for `giveUp` seconds.
    bool Step(T& t, double patience, double giveUp) {
        double now = eng::Time::time;
        if (target.get() != &t || now - lastStep > 1) target = &t, since = now;
        lastStep = now;
        if (now - since <= patience) return true;
        left.Skip(&t, giveUp);
        target.reset();
        return false;
    }
};

}  // namespace bot
