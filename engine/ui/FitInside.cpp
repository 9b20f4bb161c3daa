/*
 * Fits a panel into its parent by scaling it down and then shifting it. Awake records the designed
 * position, and each Apply starts from that and not from the position it last wrote, so repeated
 * calls do not drift and the panel goes back to its place when the room grows.
 */
#include "engine/ui/FitInside.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

FittedRect FitRect(const Rect& want, const Rect& room) {
    FittedRect out;
    if (want.width > 0 && want.height > 0)
        out.scale = std::min({1.0f, room.width / want.width, room.height / want.height});
    out.scale = std::max(out.scale, 0.0f);
    vec2 size = want.size() * out.scale;
    vec2 centre = want.center();
    // Moved inside: the lower-left corner no lower than the room's, the upper-right no higher.
    vec2 lo = centre - size / 2.0f;
    // With a room from 0 to 1000, a panel 400 wide at x = 700 moves to 600. The room's lower-left
    // corner is applied last and wins any conflict.
    lo = glm::max(glm::min(lo, room.max() - size), room.min());
    out.rect = {lo.x, lo.y, size.x, size.y};
    return out;
}

void FitInside::Awake() {
    if (auto* rt = GetComponent<RectTransform>()) designedPosition_ = rt->anchoredPosition;
}

Rect FitInside::Room() const {
    RectTransform* rt = GetComponent<RectTransform>();
    RectTransform* parent = rt ? rt->parentRect() : nullptr;
    if (!parent) return {};
    Rect p = parent->rect();
    return {p.x + margin, p.y + margin + bottomReserve, std::max(0.0f, p.width - 2 * margin),
            std::max(0.0f, p.height - 2 * margin - bottomReserve)};
}

void FitInside::Apply() {
    RectTransform* rt = GetComponent<RectTransform>();
    RectTransform* parent = rt ? rt->parentRect() : nullptr;
    if (!parent) return;
    Rect p = parent->rect();
    vec2 anchor = p.min() + rt->anchorMin * p.size();
    vec2 size = rt->sizeDelta;
    vec2 pivotAt = anchor + designedPosition_;
    Rect want{pivotAt.x - rt->pivot.x * size.x, pivotAt.y - rt->pivot.y * size.y, size.x, size.y};
    FittedRect fit = FitRect(want, Room());
    transform().localScale = vec3(fit.scale, fit.scale, 1.0f);
    // The pivot's place in the fitted rectangle.
    rt->anchoredPosition = fit.rect.min() + rt->pivot * fit.rect.size() - anchor;
}

}  // namespace eng
