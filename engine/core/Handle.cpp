#include "engine/core/Handle.h"

#include <vector>

namespace eng::slots {
namespace {
struct Slot {
    void* occupant = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is reserved so that index 0 with any generation never resolves. Both tables are left
// alive at exit, so handles held by other static objects stay safe to check during teardown.
std::vector<Slot>& Table() {
    static auto* table = new std::vector<Slot>(1);
    return *table;
}
std::vector<uint32_t>& FreeList() {
    static auto* free = new std::vector<uint32_t>();
    return *free;
}
}  // namespace

SlotId Acquire(void* occupant) {
    auto& t = Table();
    uint32_t index;
    if (!FreeList().empty()) {
        index = FreeList().back();
        FreeList().pop_back();
    } else {
        index = static_cast<uint32_t>(t.size());
        t.push_back({});
    }
    t[index].occupant = occupant;
    return {index, t[index].generation};
}

void Release(SlotId id) {
    auto& t = Table();
    if (id.index == 0 || id.index >= t.size() || t[id.index].generation != id.generation) return;
    t[id.index].occupant = nullptr;
    if (++t[id.index].generation == 0) t[id.index].generation = 1;
    FreeList().push_back(id.index);
}

void* Get(SlotId id) {
    auto& t = Table();
    if (id.index == 0 || id.index >= t.size()) return nullptr;
    const Slot& s = t[id.index];
    return s.generation == id.generation ? s.occupant : nullptr;
}

}  // namespace eng::slots
