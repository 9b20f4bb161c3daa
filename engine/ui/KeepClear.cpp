/*
 * Keeps a list of live elements and reports the screen space they take up. Awake adds an element
 * and OnDestroy removes it; ScreenRects prunes dead handles and has Grow unite what an element's
 * subtree shows. MakeWay only stamps the current frame, and LateUpdate turns that stamp into a
 * scale of 0 or 1.
 */
#include "engine/ui/KeepClear.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {

std::vector<Ref<KeepClear>>& Live() {
    static std::vector<Ref<KeepClear>> live;
    return live;
}

// Grows `box` by the visible graphics at and under `t`; false while it holds nothing.
bool Grow(const Transform& t, Rect& box, bool any) {
    const Object& o = t.object();
    // An inactive object ends the walk for its whole subtree, while a disabled or nearly
    // transparent graphic is skipped alone and its children still count.
    if (!o.activeSelf()) return any;
    if (auto* g = o.GetComponent<Graphic>(); g && g->enabled() && g->color.a > 0.02f) {
        if (auto* r = o.GetComponent<RectTransform>()) {
            Rect s = r->screenRect();
            if (s.width >= 1 && s.height >= 1) {
                if (!any) {
                    box = s;
                } else {
                    vec2 lo = glm::min(box.min(), s.min()), hi = glm::max(box.max(), s.max());
                    box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
                }
                any = true;
            }
        }
    }
    for (const Transform* c : t.children()) any = Grow(*c, box, any);
    return any;
}

}  // namespace

void KeepClear::ScreenRects(std::vector<Reserved>& out) {
    out.clear();
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<KeepClear>& k) { return !k; }), live.end());
    for (const Ref<KeepClear>& k : live) {
        if (!k->isActiveAndEnabled()) continue;
        // One that makes way now still holds its place (it comes back when the panel goes).
        if (k->hidden_) {
            if (auto* r = k->GetComponent<RectTransform>()) out.push_back({r->screenRect(), k.get()});
            continue;
        }
        Rect box;
        if (Grow(k->transform(), box, false)) out.push_back({box, k.get()});
    }
}

void KeepClear::Awake() {
    Live().push_back(Ref<KeepClear>(this));
}

void KeepClear::MakeWay() {
    if (yields) wayFrame_ = Time::frameCount;
}

bool KeepClear::makingWay() const {
    // Asked in frame 100, this holds in frames 100 and 101 and ends in 102, so a request renewed
    // each frame leaves no gap. The initial -10 reads as not asked, even at frame 0.
    return Time::frameCount - wayFrame_ <= 1;
}

void KeepClear::LateUpdate() {
    bool hide = makingWay();
    // The scale is written only when the state flips, so it isn't overwritten every frame.
    if (hide == hidden_) return;
    hidden_ = hide;
    transform().localScale = vec3(hide ? 0.0f : 1.0f, hide ? 0.0f : 1.0f, 1.0f);
}

void KeepClear::OnDestroy() {
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(), [this](const Ref<KeepClear>& k) { return !k || k.get() == this; }),
               live.end());
}

}  // namespace eng
