#pragma once
// The one registered implementation of an interface T that a lower folder declares and a higher
// one provides: the providing component registers itself in Awake and leaves in OnDestroy.
// Source() is null while none is registered; the lower folder then falls back to its own default.
// The slot is a checked handle on the providing component: a source destroyed without leaving
// reads as none, never as a dangling pointer.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

template <class T>
class Registered {
  public:
    static const T* Source() { return component_ ? source_ : nullptr; }
    // `source` must be a component (the interface is a cross-cast from it).
    static void Register(const T* source) {
        source_ = source;
        component_ = const_cast<eng::Component*>(dynamic_cast<const eng::Component*>(source));
    }
    // Clears only when `source` is the registered one.
    static void Unregister(const T* source) {
        if (source_ != source) return;
        source_ = nullptr;
        component_.reset();
    }

  private:
    static inline const T* source_ = nullptr;
    static inline eng::Ref<eng::Component> component_;
};
