#pragma once
// Multicast events. Used both as static class events (`static inline eng::Event<> goldChanged;`)
// and as instance callbacks. A subscription made with an owner component ends by itself when that
// component is destroyed. Invoke walks the subscriptions as they were when it started, so a
// callback that subscribes or unsubscribes affects only later invocations. The one exception is a
// subscription whose owner died during the walk: it is skipped, since its callback would touch a
// dead component.
//
// Invoking allocates nothing: instead of copying the list, a walk covers the subscriptions that
// existed when it began, and a subscription ended meanwhile is only marked (with the walk count at
// that moment, so that a walk begun later, nested in a callback, leaves it out); the list is
// compacted when the outermost walk ends.
//
// Every event registers itself so that tests can reset all of them (EventRegistry::ClearAll).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

using SubscriptionId = uint64_t;

class EventBase {
  public:
    EventBase();
    virtual ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    virtual void Clear() = 0;

  protected:
    static SubscriptionId NextId();
};

struct EventRegistry {
    static void ClearAll();
};

template <class... Args>
class Event : public EventBase {
  public:
    using Fn = std::function<void(Args...)>;

    SubscriptionId Add(Fn fn) { return AddImpl(SlotId{}, false, std::move(fn)); }
    // The subscription ends when `owner` is destroyed.
    SubscriptionId Add(const Component& owner, Fn fn) {
        return AddImpl(SlotIdOf(owner), true, std::move(fn));
    }
    void Remove(SubscriptionId id) {
        for (auto& s : subs_)
            if (s->id == id && !s->removed) MarkRemoved(*s);
        if (depth_ == 0) Compact();
    }
    void Invoke(Args... args) {
        if (subs_.empty()) return;
        const uint64_t walk = ++walks_;
        const size_t n = subs_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < subs_.size(); ++i) {
            Sub& s = *subs_[i];
            if (s.removed && s.removedAtWalk < walk) continue;  // ended before this walk began
            if (s.owned && !slots::Get(s.owner)) {
                if (!s.removed) MarkRemoved(s);
                continue;
            }
            s.fn(args...);  // a Sub stays where it is when the list grows meanwhile
        }
        if (--depth_ == 0) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }
    size_t count() const {
        size_t n = 0;
        for (auto& s : subs_)
            if (!s->removed && (!s->owned || slots::Get(s->owner))) ++n;
        return n;
    }
    bool empty() const { return count() == 0; }
    void Clear() override {
        if (depth_ == 0) {
            subs_.clear();
            return;
        }
        for (auto& s : subs_)
            if (!s->removed) MarkRemoved(*s);
    }

  private:
    struct Sub {
        SubscriptionId id;
        SlotId owner;
        bool owned;
        bool removed = false;
        Fn fn;
        uint64_t removedAtWalk = 0;  // the walk count when it was removed
    };
    void MarkRemoved(Sub& s) {
        s.removed = true;
        s.removedAtWalk = walks_;
    }
    static SlotId SlotIdOf(const Component& c);
    SubscriptionId AddImpl(SlotId owner, bool owned, Fn fn) {
        auto s = std::make_shared<Sub>(Sub{NextId(), owner, owned, false, std::move(fn), 0});
        subs_.push_back(s);
        return s->id;
    }
    void Compact() {
        subs_.erase(std::remove_if(subs_.begin(), subs_.end(),
                                   [](const std::shared_ptr<Sub>& s) {
                                       return s->removed || (s->owned && !slots::Get(s->owner));
                                   }),
                    subs_.end());
    }
    std::vector<std::shared_ptr<Sub>> subs_;
    uint64_t walks_ = 0;  // invocations begun
    int depth_ = 0;       // invocations running
};

SlotId ComponentSlotId(const Component& c);

template <class... Args>
SlotId Event<Args...>::SlotIdOf(const Component& c) {
    return ComponentSlotId(c);
}

}  // namespace eng
