#pragma once
// Single-instance access for components that live on the one persistent holder object "DDOL".
// The holder is made (and marked to survive scene loads) on first need; every MonoSingleton type
// attaches to the same holder.
#include "engine/core/World.h"

eng::Object& PersistentHolder();

template <class T>
class MonoSingleton : public eng::Component {
  public:
    static T& Instance() {
        if (T* t = slot_.get()) return *t;
        eng::Object& holder = PersistentHolder();
        T* t = holder.GetComponent<T>();
        if (!t) t = &holder.AddComponent<T>();
        slot_ = t;
        return *t;
    }
    static T* Existing() { return slot_.get(); }

  private:
    static inline eng::Ref<T> slot_;
};
