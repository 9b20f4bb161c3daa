#pragma once
// The one registered implementation of an interface T that a lower layer declares and a higher
// layer provides: the providing component registers itself in Awake and leaves in OnDestroy.
// Source() is null while none is registered; the lower layer then falls back to its own default.
template <class T>
class Registered {
  public:
    static const T* Source() { return source_; }
    static void Register(const T* source) { source_ = source; }
    // Clears only when `source` is the registered one.
    static void Unregister(const T* source) {
        if (source_ == source) source_ = nullptr;
    }

  private:
    static inline const T* source_ = nullptr;
};
