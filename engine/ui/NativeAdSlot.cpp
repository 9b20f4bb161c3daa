/*
 * Tracks enabled slots in the order they were enabled and answers with the rectangle of the newest
 * usable one. OnEnable and OnDisable maintain the list, and a world reset empties it.
 */
#include "engine/ui/NativeAdSlot.h"

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {
namespace {

std::vector<Ref<NativeAdSlot>>& Showing() {
    static std::vector<Ref<NativeAdSlot>> slots;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        World::AddResetHook([] { slots.clear(); });
    }
    return slots;
}

void Drop(NativeAdSlot* slot) {
    auto& s = Showing();
    s.erase(std::remove_if(s.begin(), s.end(), [slot](const Ref<NativeAdSlot>& r) { return !r || r.get() == slot; }),
            s.end());
}

}  // namespace

void NativeAdSlot::OnEnable() {
    // Dropping first keeps a slot in the list once and moves it to the newest end.
    Drop(this);
    Showing().push_back(Ref<NativeAdSlot>(this));
}

void NativeAdSlot::OnDisable() {
    Drop(this);
}

bool NativeAdSlot::Current(Rect& screenPixels) {
    auto& s = Showing();
    // Searches from the newest back, so an older slot takes over when a newer one is unusable; on
    // false `screenPixels` is left untouched.
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        NativeAdSlot* slot = it->get();
        if (!slot || !slot->isActiveAndEnabled()) continue;
        RectTransform* rt = slot->GetComponent<RectTransform>();
        if (!rt || !rt->canvas()) continue;
        screenPixels = rt->screenRect();
        return true;
    }
    return false;
}

}  // namespace eng
