#pragma once
// Multicast events. Used both as static class events (`static inline eng::Event<> goldChanged;`)
// and as instance callbacks. A subscription made with an owner component ends by itself when that
// component is destroyed. Invoke walks a snapshot of the subscriptions taken when it starts, so a
// callback that subscribes or unsubscribes affects only later invocations. The one exception is a
// subscription whose owner died during the walk: it is skipped, since its callback would touch a
// dead component.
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
            if (s->id == id) s->removed = true;
        Compact();
    }
    void Invoke(Args... args) {
        if (subs_.empty()) return;
        auto snapshot = subs_;
        for (auto& s : snapshot) {
            if (s->owned && !slots::Get(s->owner)) {
                s->removed = true;
                continue;
            }
            s->fn(args...);
        }
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }
    size_t count() const {
        size_t n = 0;
        for (auto& s : subs_)
            if (!s->removed && (!s->owned || slots::Get(s->owner))) ++n;
        return n;
    }
    bool empty() const { return count() == 0; }
    void Clear() override { subs_.clear(); }

private:
    struct Sub {
        SubscriptionId id;
        SlotId owner;
        bool owned;
        bool removed = false;
        Fn fn;
    };
    static SlotId SlotIdOf(const Component& c);
    SubscriptionId AddImpl(SlotId owner, bool owned, Fn fn) {
        auto s = std::make_shared<Sub>(Sub{NextId(), owner, owned, false, std::move(fn)});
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
};

SlotId ComponentSlotId(const Component& c);

template <class... Args>
SlotId Event<Args...>::SlotIdOf(const Component& c) {
    return ComponentSlotId(c);
}

}  // namespace eng
