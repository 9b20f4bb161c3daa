/*
 * Turns a target into a position and angle for one arrow inside the layer. Both forms of pointing
 * work in the layer's local units and end in Place, which shows the arrow, or in Hide when there
 * is nothing to point at. The caller repeats the call each frame, while Update only advances the
 * clock behind the bob.
 */
#include "ui/guide/GuidePointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using eng::vec2;

void GuidePointer::Update() {
    // Unscaled time keeps the arrow bobbing while the game's time is slowed or stopped.
    time_ += eng::Time::unscaledDeltaTime;
}

bool GuidePointer::showing() const {
    return arrow && arrow->object().activeSelf();
}

void GuidePointer::Hide() {
    if (eng::RectTransform* a = arrow.get()) a->object().SetActive(false);
}

bool GuidePointer::PointAt(eng::vec3 world, bool edge) {
    eng::RectTransform* l = layer.get();
    eng::Camera* cam = eng::Camera::main();
    if (!l || !cam) {
        Hide();
        return false;
    }
    eng::Rect area = l->rect();
    area.y += bottomReserve;
    area.height -= bottomReserve;
    vec2 centre = area.center();
    vec2 half = area.size() * 0.5f - vec2(kEdgeMargin);
    eng::vec3 s = cam->WorldToScreenPoint(world);
    vec2 at;
    if (!l->ScreenPointToLocal(vec2(s), at)) {
        Hide();
        return false;
    }
    // Behind the camera the projection comes out mirrored through the centre: mirror it back,
    // the way to it on the ground still reads right.
    if (s.z <= 0) at = centre - (at - centre);
    vec2 offset = at - centre;
    bool inside = s.z > 0 && std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y;
    if (inside) {
        Place(at + vec2(0, kAbove), {0, -1});
        return true;
    }
    // An offset this short gives no usable direction, and normalizing zero would yield NaN.
    if (!edge || glm::length(offset) < 1.0f || half.x <= 0 || half.y <= 0) {
        Hide();
        return false;
    }
    // Where the line from the centre to the target leaves the inset area.
    vec2 dir = glm::normalize(offset);
    // The nearer of the two borders wins. With half (200, 300) and dir (0.8, 0.6) the distances
    // are 250 and 500, so the tip lands 250 units out, at (200, 150) from the centre.
    float reach = std::min(dir.x != 0 ? half.x / std::abs(dir.x) : 1e9f, dir.y != 0 ? half.y / std::abs(dir.y) : 1e9f);
    Place(centre + dir * reach, dir);
    return true;
}

bool GuidePointer::PointAt(const eng::RectTransform& element) {
    eng::RectTransform* l = layer.get();
    vec2 at;
    eng::Rect r = element.screenRect();
    if (!l || !element.object().activeInHierarchy() ||
        !l->ScreenPointToLocal({r.x + r.width, r.y + r.height / 2}, at)) {
        Hide();
        return false;
    }
    Place(at + vec2(8, 0), {-1, 0});
    return true;
}

void GuidePointer::Place(vec2 tip, vec2 direction) {
    eng::RectTransform* a = arrow.get();
    if (!a) return;
    a->object().SetActive(true);
    // The sine is mapped to 0..1, so the bob only draws the arrow back from the tip, by up to
    // kBob, and never pushes it over the target.
    float bob = kBob * (0.5f + 0.5f * std::sin(time_ * 6.0f));
    float length = a->sizeDelta.y;
    a->anchoredPosition = tip - direction * (length / 2 + bob);
    // The icon points up; turn it to the target.
    a->transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x)) - 90.0f});
}
