#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

mat3 Translate(vec2 t) {
    mat3 m(1.0f);
    m[2] = vec3(t, 1.0f);
    return m;
}

// Turn about z (degrees from the quaternion's z part only) and scale in x, y.
mat3 RotateScale(const quat& q, vec2 s) {
    mat3 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    if (q.x == 0 && q.y == 0 && q.z == 0) return m;
    float a = 2.0f * std::atan2(q.z, q.w);
    float c = std::cos(a), sn = std::sin(a);
    m[0] = vec3(c * s.x, sn * s.x, 0);
    m[1] = vec3(-sn * s.y, c * s.y, 0);
    return m;
}

// The root canvas above (or on) t: the top-most object with a Canvas.
Canvas* RootCanvasOf(const Transform& t) {
    Canvas* found = nullptr;
    for (const Transform* p = &t; p; p = p->parent())
        if (Canvas* c = p->object().GetComponent<Canvas>()) found = c;
    return found;
}

// Places `t` inside its parents, from the canvas root down: fills its rectangle and its matrix
// to canvas units. Recursion instead of a list of the chain, so that a query allocates nothing
// (station panels and the HUD ask every frame).
void PlaceDown(const Transform& t, const Object& root, const Canvas& canvas, mat3& toCanvas, Rect& rect) {
    const Transform* parent = t.parent();
    if (!parent || &t.object() == &root) {
        toCanvas = mat3(1.0f);
        rect = canvas.rect();
        return;
    }
    if (&parent->object() == &root) {
        toCanvas = mat3(1.0f);
        rect = canvas.rect();
    } else {
        PlaceDown(*parent, root, canvas, toCanvas, rect);
    }
    Rect childRect;
    toCanvas = toCanvas * RectTransform::PlaceChild(t.object().GetComponent<RectTransform>(), t, rect, childRect);
    rect = childRect;
}

// Own rectangle and matrix to canvas units of the element on `t`; false outside any canvas.
bool Resolve(const Transform& t, mat3& toCanvas, Rect& rect) {
    Canvas* root = RootCanvasOf(t);
    if (!root) return false;
    PlaceDown(t, root->object(), *root, toCanvas, rect);
    return true;
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = vec2(0.0f);
    anchorMax = vec2(1.0f);
    sizeDelta = vec2(0.0f);
    anchoredPosition = vec2(0.0f);
    pivot = vec2(0.5f);
}

mat3 RectTransform::PlaceChild(const RectTransform* child, const Transform& childTransform,
                               const Rect& parent, Rect& childRect) {
    // An object without a RectTransform between interface elements passes its parent's rectangle on.
    vec2 aMin = child ? child->anchorMin : vec2(0.0f);
    vec2 aMax = child ? child->anchorMax : vec2(1.0f);
    vec2 delta = child ? child->sizeDelta : vec2(0.0f);
    vec2 pos = child ? child->anchoredPosition : vec2(0.0f);
    vec2 piv = child ? child->pivot : vec2(0.5f);
    vec2 pmin = parent.min(), psize = parent.size();
    vec2 lo = pmin + aMin * psize;
    vec2 hi = pmin + aMax * psize;
    vec2 size = (hi - lo) + delta;
    vec2 at = lo + (hi - lo) * piv + pos + vec2(childTransform.localPosition);
    childRect = {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
    return Translate(at) * RotateScale(childTransform.localRotation, vec2(childTransform.localScale));
}

Canvas* RectTransform::canvas() const {
    return RootCanvasOf(transform());
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->object().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    mat3 m;
    Rect r;
    if (Resolve(transform(), m, r)) return r;
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

mat3 RectTransform::localToCanvas() const {
    mat3 m(1.0f);
    Rect r;
    Resolve(transform(), m, r);
    return m;
}

std::array<vec2, 4> RectTransform::CanvasCorners() const {
    mat3 m(1.0f);
    Rect r{};
    Resolve(transform(), m, r);
    vec2 lo = r.min(), hi = r.max();
    vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    std::array<vec2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = vec2(m * vec3(local[i], 1.0f));
    return out;
}

std::array<vec3, 4> RectTransform::WorldCorners() const {
    std::array<vec3, 4> out{};
    Canvas* c = canvas();
    auto cc = CanvasCorners();
    for (int i = 0; i < 4; ++i) out[i] = c ? c->CanvasToWorld(cc[i]) : vec3(cc[i], 0.0f);
    return out;
}

std::array<vec2, 4> RectTransform::ScreenCorners() const {
    std::array<vec2, 4> out{};
    Canvas* c = canvas();
    auto cc = CanvasCorners();
    for (int i = 0; i < 4; ++i) out[i] = c ? c->CanvasToScreen(cc[i]) : cc[i];
    return out;
}

Rect RectTransform::screenRect() const {
    auto sc = ScreenCorners();
    vec2 lo = sc[0], hi = sc[0];
    for (auto& p : sc) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

vec2 RectTransform::screenPosition() const {
    Canvas* c = canvas();
    vec2 p = vec2(localToCanvas() * vec3(0, 0, 1));
    return c ? c->CanvasToScreen(p) : p;
}

bool RectTransform::ScreenPointToLocal(vec2 screen, vec2& local) const {
    Canvas* c = canvas();
    vec2 p;
    if (!c || !c->ScreenToCanvas(screen, p)) return false;
    mat3 m = localToCanvas();
    if (std::abs(glm::determinant(m)) < 1e-12f) return false;  // scaled to nothing
    local = vec2(glm::inverse(m) * vec3(p, 1.0f));
    return true;
}

bool RectTransform::ContainsScreenPoint(vec2 screen) const {
    vec2 local;
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

}  // namespace eng
