#include "ui/StationPanel.h"

#include <algorithm>

#include "buildings/Building.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInside.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/SafeAreaFrame.h"
#include "player/Player.h"

namespace {
// The station whose panel shows while the keeper stands in more than one zone.
eng::Ref<Building>& Latest() {
    static eng::Ref<Building> latest;
    return latest;
}

// Half the width of what is kept in sight of a station and of the keeper, in canvas units.
constexpr float kStationHalfWidth = 70.0f;
constexpr float kKeeperHalfWidth = 45.0f;
constexpr float kKeeperHeight = 2.0f;  // metres, feet to the top of his hat
// A side is given up only for one that costs this much less.
constexpr float kSwitchGain = 0.7f;
// A panel is not made smaller than this to fit a side: its texts would be too small to read.
constexpr float kSmallest = 0.4f;

float Area(const eng::Rect& a, const eng::Rect& b) {
    float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

eng::Rect Union(const eng::Rect& a, const eng::Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    eng::vec2 lo = glm::min(a.min(), b.min()), hi = glm::max(a.max(), b.max());
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The largest part of `room` that each of `clear` leaves, cut one after the other (those that
// yield only when `all`).
eng::Rect ClearOf(eng::Rect room, const std::vector<eng::KeepClear::Reserved>& clear, bool all) {
    for (const eng::KeepClear::Reserved& reserved : clear) {
        const eng::Rect& k = reserved.rect;
        if ((!all && reserved.element->yields) || Area(room, k) <= 0) continue;
        const float rx = room.x + room.width, ry = room.y + room.height;
        const float kx = k.x + k.width, ky = k.y + k.height;
        const eng::Rect parts[4] = {
            {room.x, ky, room.width, ry - ky},      // above it
            {room.x, room.y, room.width, k.y - room.y},  // below it
            {room.x, room.y, k.x - room.x, room.height},  // left of it
            {kx, room.y, rx - kx, room.height},     // right of it
        };
        eng::Rect keep{room.x, room.y, 0, 0};
        for (const eng::Rect& part : parts)
            if (part.width > 0 && part.height > 0 && part.width * part.height > keep.width * keep.height) keep = part;
        room = keep;
    }
    return room;
}

eng::Rect Around(eng::vec2 a, eng::vec2 b, float halfWidth) {
    eng::vec2 lo = glm::min(a, b) - eng::vec2(halfWidth, 0), hi = glm::max(a, b) + eng::vec2(halfWidth, 0);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A world point in the area's units; false behind the camera or off the area's plane.
bool ToArea(const eng::Camera& cam, const eng::RectTransform& a, eng::vec3 world, eng::vec2& out) {
    eng::vec3 s = cam.WorldToScreenPoint(world);
    return s.z > 0 && a.ScreenPointToLocal(eng::vec2(s), out);
}
}  // namespace

void StationPanel::Awake() {
    Building::activated.Add(*this, [](Building& b) { Latest() = &b; });
    Building::deActivated.Add(*this, [](Building& b) {
        if (Latest().get() == &b) Latest() = nullptr;
    });
}

void StationPanel::LateUpdate() {
    Building* b = building.get();
    Building* latest = Latest().get();
    bool show = !b || !b->isActive || !latest || latest == b;
    eng::RectTransform* a = area.get();
    if (a && a->object().activeSelf() != show) a->object().SetActive(show);
    Unfold(unfold_);
    auto* canvas = GetComponent<eng::Canvas>();
    if (show && canvas && canvas->enabled()) Place();
}

void StationPanel::Unfold(float& unfold) {
    Building* b = building.get();
    if (!b) return;
    // Open while the keeper is in the zone; the station's two stages take this long together.
    const float seconds = 2 * Building::AnimationStageTime();
    const float target = b->isActive ? 1.0f : 0.0f;
    const float step = seconds > 0 ? eng::Time::deltaTime / seconds : 1.0f;
    unfold = unfold < target ? std::min(target, unfold + step) : std::max(target, unfold - step);
}

void StationPanel::Place() {
    eng::RectTransform* a = area.get();
    eng::RectTransform* p = panel.get();
    eng::Camera* cam = eng::Camera::main();
    if (!a || !p || !cam) return;
    if (auto* frame = a->GetComponent<eng::SafeAreaFrame>()) frame->Apply();
    eng::vec2 point;
    if (!ToArea(*cam, *a, transform().position(), point)) return;
    Building* b = building.get();
    eng::vec2 size = b && b->startSizableObjectSize != eng::vec2(0.0f) ? b->startSizableObjectSize : p->sizeDelta;
    eng::Rect room = a->rect();
    room = {room.x + kMargin, room.y + kMargin, room.width - 2 * kMargin, room.height - 2 * kMargin};

    // What stays in sight: the station from its foot to the panel's point, and the keeper.
    eng::vec2 foot = point;
    if (b) ToArea(*cam, *a, b->transform().position(), foot);
    const eng::Rect station = Around(foot, point, kStationHalfWidth);
    eng::Rect keeper{0, 0, 0, 0};
    if (Player* k = Player::Current()) {
        eng::vec2 feet, head;
        eng::vec3 at = k->transform().position();
        if (ToArea(*cam, *a, at, feet) && ToArea(*cam, *a, at + eng::vec3(0, kKeeperHeight, 0), head))
            keeper = Around(feet, head, kKeeperHalfWidth);
    }
    eng::KeepClear::ScreenRects(keepClear_);
    for (eng::KeepClear::Reserved& k : keepClear_) {  // to the area's units, in place
        eng::Rect& r = k.rect;
        eng::vec2 lo, hi;
        a->ScreenPointToLocal(r.min(), lo);
        a->ScreenPointToLocal(r.max(), hi);
        eng::vec2 mn = glm::min(lo, hi), mx = glm::max(lo, hi);
        r = {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
    }

    // The panel goes on one side of what stays in sight, in the room that side leaves; and
    // again in that room cut clear of the HUD, where the panel may have to be smaller.
    const eng::Rect sight = Union(station, keeper);
    const float mid = station.center().y;
    const float top = sight.y + sight.height, right = sight.x + sight.width;
    const eng::Rect rooms[4] = {
        {room.x, top + kTailLength, room.width, room.y + room.height - top - kTailLength},   // above
        {room.x, room.y, sight.x - kTailLength - room.x, room.height},                        // left
        {right + kTailLength, room.y, room.x + room.width - right - kTailLength, room.height},  // right
        {room.x, room.y, room.width, sight.y - kTailLength - room.y},                         // below
    };
    const eng::Rect wants[4] = {
        {point.x - size.x / 2, top + kTailLength, size.x, size.y},
        {sight.x - kTailLength - size.x, mid - size.y / 2, size.x, size.y},
        {right + kTailLength, mid - size.y / 2, size.x, size.y},
        {point.x - size.x / 2, sight.y - kTailLength - size.y, size.x, size.y},
    };
    float bestCost = 1e30f, keptCost = 1e30f;
    eng::FittedRect best, kept;
    Side bestSide = side_;
    // Each side three times: its whole room, its room clear of the HUD, and clear of the HUD
    // parts that do not yield.
    for (int i = 0; i < 12; ++i) {
        const int s = i % 4;
        eng::Rect r = rooms[s];
        if (i >= 4) r = ClearOf(r, keepClear_, i < 8);
        if (r.width < 1 || r.height < 1) continue;
        eng::FittedRect fit = eng::FitRect(wants[s], r);
        // The HUD covered, a smaller panel, and a panel pushed away from its station.
        float cost = 0;
        for (const eng::KeepClear::Reserved& k : keepClear_)
            cost += (k.element->yields ? 30 : 100) * Area(fit.rect, k.rect);
        cost += (1 - fit.scale) * size.x * size.y * 1.5f;
        // Too small to read: only where nothing else keeps the HUD clear.
        if (fit.scale < kSmallest) cost += size.x * size.y * 100;
        cost += glm::length(fit.rect.center() - wants[s].center()) * 3;
        if (cost < bestCost) {
            bestCost = cost;
            best = fit;
            bestSide = Side(s);
        }
        if (Side(s) == side_ && cost < keptCost) {
            keptCost = cost;
            kept = fit;
        }
    }
    if (bestCost >= 1e30f) best = eng::FitRect(wants[0], room);  // no side has room: as near as it goes
    // A side once taken is kept until another is clearly better.
    if (keptCost < 1e30f && !(bestCost < keptCost * kSwitchGain - 1)) {
        best = kept;
        bestSide = side_;
    }
    side_ = bestSide;
    const eng::FittedRect& fit = best;
    for (const eng::KeepClear::Reserved& k : keepClear_)
        if (k.element->yields && Area(fit.rect, k.rect) > 0) k.element->MakeWay();

    p->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    p->pivot = {0.5f, 0.5f};
    p->anchoredPosition = fit.rect.center();  // the area's pivot is its centre
    float scale = fit.scale;
    if (b && b->startSizableObjectSize != eng::vec2(0.0f)) {
        // Drawn whole at its size, grown by the unfolding (after the station's tweens this frame).
        p->sizeDelta = b->startSizableObjectSize;
        for (auto& o : b->scalableObjects)
            if (o) o->transform.localScale = eng::vec3(1.0f);
        float e = unfold_ * unfold_ * (3 - 2 * unfold_);
        scale *= e;
    }
    p->transform().localScale = eng::vec3(scale, scale, 1.0f);
    if (eng::RectTransform* t = tail.get()) {
        // On the edge that faces the station, as near the station as the edge reaches.
        eng::vec2 towards = (eng::vec2(point.x, mid) - fit.rect.center()) / std::max(fit.scale, 1e-3f);
        eng::vec2 reach = size / 2.0f - eng::vec2(40.0f);
        eng::vec2 half = size / 2.0f;
        switch (side_) {
            case Side::Above: t->anchoredPosition = {std::clamp(towards.x, -reach.x, reach.x), -half.y}; break;
            case Side::Below: t->anchoredPosition = {std::clamp(towards.x, -reach.x, reach.x), half.y}; break;
            case Side::Left: t->anchoredPosition = {half.x, std::clamp(towards.y, -reach.y, reach.y)}; break;
            case Side::Right: t->anchoredPosition = {-half.x, std::clamp(towards.y, -reach.y, reach.y)}; break;
        }
    }
}
