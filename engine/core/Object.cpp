/*
 * Keeps an object's handle slot, component list and active state in step. Attach completes a
 * component before registering it with the World. SetActive and a change of parent both run
 * RefreshActive, which passes the result down the tree.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace eng {

Object::Object(std::string n) : name(std::move(n)) {
    slot_ = slots::Acquire(this);
    transform.object_ = this;
}

// Releasing an id a second time does nothing, as the slot's generation has moved on.
Object::~Object() {
    // Normally released when destroyed; this covers teardown of a whole world.
    slots::Release(slot_);
}

void Object::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    ref.objectActive_ = &activeInHierarchy_;
    ref.slot_ = slots::Acquire(&ref);
    components_.push_back(std::move(c));
    World::Get().Register(ref);
}

bool Object::persistent() const {
    const Transform* t = &transform;
    while (t->parent()) t = t->parent();
    return t->object().persistent_;
}

void Object::SetActive(bool on) {
    if (activeSelf_ == on || destroyed_) return;
    activeSelf_ = on;
    RefreshActive(transform.parent() ? transform.parent()->object().activeInHierarchy_ : true);
}

void Object::OnParentChanged() {
    RefreshActive(transform.parent() ? transform.parent()->object().activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on their parent through this flag alone, so an unchanged one ends the
    // descent.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Parent hooks before children when activating; children first when deactivating.
    if (now) World::Get().NotifyActive(*this, true);
    // A copy, so changes to the child list during the loop do not disturb it.
    auto kids = transform.children();
    for (Transform* c : kids) c->object().RefreshActive(now);
    if (!now) World::Get().NotifyActive(*this, false);
}

}  // namespace eng
