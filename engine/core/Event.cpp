/*
 * Lists every live event so that ClearAll can reach them all, and numbers subscriptions from 1
 * across all events.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"

namespace eng {
namespace {
// Built on first use, since static events in other files may be constructed earlier.
std::vector<EventBase*>& All() {
    static std::vector<EventBase*> all;
    return all;
}
}  // namespace

EventBase::EventBase() { All().push_back(this); }
EventBase::~EventBase() {
    auto& a = All();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
}
SubscriptionId EventBase::NextId() {
    static SubscriptionId next = 0;
    return ++next;
}
void EventRegistry::ClearAll() {
    for (EventBase* e : All()) e->Clear();
}
SlotId ComponentSlotId(const Component& c) { return c.slotId(); }

}  // namespace eng
