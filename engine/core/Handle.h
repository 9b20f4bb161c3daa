#pragma once
// Checked handles. Every Object and Component takes a slot in one process-wide table when it is
// created; the slot's generation grows when its occupant dies. A Ref keeps (index, generation), so a
// reference to something destroyed reads as empty instead of dangling, and a recycled slot never
// answers to an old Ref. Generation 0 is never issued: a default Ref is null.
#include <cstdint>
#include <type_traits>

namespace eng {

class Object;
class Component;

struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsValid() const { return generation != 0; }
    bool operator==(const SlotId& o) const { return index == o.index && generation == o.generation; }
    bool operator!=(const SlotId& o) const { return !(*this == o); }
};

namespace slots {
SlotId Acquire(void* occupant);
void Release(SlotId id);
// The occupant when the id is still current, otherwise null.
void* Get(SlotId id);
}  // namespace slots

// A Ref keeps the pointer next to the slot id and hands the pointer out only while the slot still
// holds the same occupant, so it works with forward-declared types too.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            ptr_ = p;
            id_ = p->slotId();
        }
    }
    Ref(T& p) : ptr_(&p), id_(p.slotId()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return slots::Get(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator!=(const Ref& o) const { return !(id_ == o.id_); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        id_ = {};
        ptr_ = nullptr;
    }
    SlotId id() const { return id_; }

private:
    T* ptr_ = nullptr;
    SlotId id_;
};

}  // namespace eng
