#pragma once
// Single-instance access for managers. Instance() returns the live T: the one already known, else
// the first active T found in the loaded scenes, else a new T on a new object named
// "[SINGLETON] <type>" that survives scene loads. The slot is a checked handle: an instance the
// engine destroyed counts as empty, so the next call finds or makes another.
#include "core/Manager.h"
#include "core/TypeName.h"
#include "engine/core/World.h"

template <class T>
class Singleton : public Manager {
  public:
    static T& Instance() {
        if (T* t = slot_.get()) return *t;
        if (T* found = eng::World::Get().FindObjectOfType<T>()) {
            slot_ = found;
            return *found;
        }
        eng::Object& o = eng::World::Get().CreateObject("[SINGLETON] " + TypeName<T>());
        o.MarkPersistent();
        T& made = o.AddComponent<T>();
        slot_ = &made;
        return made;
    }
    // The live instance, or null; never creates one.
    static T* Existing() { return slot_.get(); }

  private:
    static inline eng::Ref<T> slot_;
};
