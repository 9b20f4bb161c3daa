#pragma once
// Every live instance of a render component, in creation order, so the view and the Late-stage
// steppers walk a short list instead of every component of the world. Components add themselves
// in their constructor and leave in their destructor (memory is freed at the end of a frame, so a
// destroyed component may still be listed until then: check IsDestroyed/isActiveAndEnabled).
#include <algorithm>
#include <vector>

namespace eng {

template <class T>
struct Registry {
    static std::vector<T*>& List() {
        static std::vector<T*> all;
        return all;
    }
    // A copy of the list as it is now, for a walk whose steps may add or remove instances. The
    // copy's storage is kept from call to call (a walk each frame allocates nothing), so one walk
    // of a type must end before the next begins.
    static const std::vector<T*>& Snapshot() {
        static std::vector<T*> copy;
        copy.assign(List().begin(), List().end());
        return copy;
    }
    static void Add(T* p) { List().push_back(p); }
    static void Remove(T* p) {
        auto& l = List();
        l.erase(std::remove(l.begin(), l.end(), p), l.end());
    }
};

}  // namespace eng
