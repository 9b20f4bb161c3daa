#pragma once
// Things the bot has given up on for a while (a flower that loses no health, a bee it cannot
// reach, a station whose button it cannot press), each until a game time.
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace bot {

class GiveUps {
  public:
    void Skip(const eng::Component* thing, double seconds) {
        if (!thing) return;
        Prune();
        entries_.push_back({thing->slotId(), eng::Time::time + seconds});
    }
    bool Skipped(const eng::Component* thing) const {
        if (!thing) return false;
        for (const Entry& e : entries_)
            if (e.id == thing->slotId() && e.until > eng::Time::time) return true;
        return false;
    }
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        eng::SlotId id;
        double until;
    };
    void Prune() {
        double now = eng::Time::time;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [now](const Entry& e) { return e.until <= now; }),
                       entries_.end());
    }
    std::vector<Entry> entries_;
};

}  // namespace bot
