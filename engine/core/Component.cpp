/*
 * Keeps the enabled state of a component and pairs its OnEnable and OnDisable calls. Routines and
 * delayed calls are not stored here: they go to the World with this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

Component::Component() = default;
Component::~Component() { slots::Release(slot_); }

Transform& Component::transform() const { return object_->transform; }

// The flag changes even when the component is not awake or its object is inactive, but then no
// hook runs. enabledNotified_ is set before the hook, so a hook that calls SetEnabled again sees
// the state already delivered.
void Component::SetEnabled(bool on) {
    if (enabled_ == on || destroyed_) return;
    enabled_ = on;
    if (!awoken_ || !object_->activeInHierarchy()) return;
    if (on && !enabledNotified_) {
        enabledNotified_ = true;
        OnEnable();
    } else if (!on && enabledNotified_) {
        enabledNotified_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return World::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle h) { World::Get().StopRoutine(h); }
void Component::StopAllRoutines() { World::Get().StopRoutines(*this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    World::Get().AddInvoke(*this, name, delay, -1, std::move(fn));
}
void Component::InvokeRepeating(const std::string& name, float delay, float repeat, std::function<void()> fn) {
    World::Get().AddInvoke(*this, name, delay, repeat, std::move(fn));
}
// The name goes as a pointer, so that null can stand for no particular name.
void Component::CancelInvoke(const std::string& name) { World::Get().CancelInvoke(*this, &name); }
void Component::CancelInvoke() { World::Get().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return World::Get().IsInvoking(*this, name); }

}  // namespace eng
