/*
 * Keeps a registry of canvases and derives from it the sorted roots, each one's draw list and the
 * conversions between screen, canvas and world points. Awake adds a canvas and OnDestroy takes it
 * out, while RootCanvases filters and sorts on every call, so a changed order or enabled state
 * needs no notice. On a screen canvas the conversions rest on rect() and scaleFactor(), and so
 * follow the Screen size at the time of the call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> r;
    return r;
}

// Here m takes o's units to canvas units and r is o's own rectangle. Whether o is active is tested
// by the caller for the root and by the loop for children, so an inactive object drops its whole
// subtree.
void Walk(const Object& o, const mat3& m, const Rect& r, std::vector<Canvas::DrawItem>& out) {
    for (auto& comp : o.components())
        if (auto* g = dynamic_cast<Graphic*>(comp.get()))
            if (g->isActiveAndEnabled()) out.push_back({g, m, r});
    for (Transform* child : o.transform.children()) {
        Object& co = child->object();
        if (!co.activeInHierarchy()) continue;
        Rect cr;
        // PlaceChild fills cr and gives the step from child to parent; multiplying it on the right
        // keeps cm going straight to canvas units.
        mat3 cm = m * RectTransform::PlaceChild(co.GetComponent<RectTransform>(), *child, r, cr);
        Walk(co, cm, cr, out);
    }
}

}  // namespace

void Canvas::Awake() {
    static bool hooked = false;
    if (!hooked) {
        // Never cleared again, so only the first canvas to wake adds the hook.
        hooked = true;
        World::AddResetHook([] { Registry().clear(); });
    }
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Ref<Canvas>& c) { return !c; }), reg.end());
    reg.push_back(Ref<Canvas>(this));
    EventSystem::EnsureRegistered();
}

void Canvas::OnDestroy() {
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(),
                             [this](const Ref<Canvas>& c) { return !c || c.get() == this; }),
              reg.end());
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& c : Registry())
        if (Canvas* p = c.get())
            if (p->isActiveAndEnabled() && p->isRootCanvas()) out.push_back(p);
    // The sort is stable, so canvases of equal order keep their registry order and the one that
    // woke later draws on top.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool aw = a->renderMode == RenderMode::WorldSpace, bw = b->renderMode == RenderMode::WorldSpace;
        if (aw != bw) return aw;  // world-space canvases first
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    // The floor keeps the divisions by this factor in rect() and ScreenToCanvas away from zero.
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(constantScaleFactor, 1e-4f);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0)
        return 1.0f;
    if (scaleMode == ScaleMode::ScaleWithShorterSide) {
        float shorter = float(std::min(Screen::width, Screen::height));
        float reference = std::min(referenceResolution.x, referenceResolution.y);
        // A 720x1280 screen against 1080x1920 gives 720 / 1080 = 0.67; with minScaleFactor 0.8 it
        // would be 0.8.
        return std::max(shorter / reference, minScaleFactor);
    }
    // Blend width and height fit in log space, so 0.5 sits halfway between them multiplicatively.
    float lw = std::log2(float(Screen::width) / referenceResolution.x);
    float lh = std::log2(float(Screen::height) / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 2160x1920 screen against 1080x1920 has lw = 1 and lh = 0, so a match of 0.5 gives 2^0.5,
    // about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * m);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* p = transform().parent(); p; p = p->parent())
        if (p->object().GetComponent<Canvas>()) return false;
    return true;
}

Camera* Canvas::eventCamera() const {
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

Rect Canvas::rect() const {
    RectTransform* rt = rectTransform();
    vec2 piv = rt ? rt->pivot : vec2(0.5f);
    vec2 size;
    if (renderMode == RenderMode::ScreenSpaceOverlay)
        size = vec2(float(Screen::width), float(Screen::height)) / scaleFactor();
    else
        size = rt ? rt->sizeDelta : vec2(100.0f);
    // The pivot is the origin of canvas units: a 1080x1920 canvas with a centred pivot starts at
    // (-540, -960).
    return {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
}

vec2 Canvas::CanvasToScreen(vec2 p) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        Rect r = rect();
        float s = scaleFactor();
        vec2 fromLowerLeft = p - r.min();
        return {fromLowerLeft.x * s, float(Screen::height) - fromLowerLeft.y * s};
    }
    Camera* cam = eventCamera();
    vec3 w = CanvasToWorld(p);
    if (!cam) return vec2(w);
    return vec2(cam->WorldToScreenPoint(w));
}

mat4 Canvas::canvasToWorldMatrix() const {
    if (renderMode == RenderMode::WorldSpace) return transform().localToWorldMatrix();
    Rect r = rect();
    float s = scaleFactor();
    mat4 m(1.0f);
    m[0][0] = s;
    m[1][1] = -s;
    // The same mapping as CanvasToScreen: y is flipped, and the rectangle's bottom edge r.y lands
    // on Screen::height.
    m[3] = vec4(-r.x * s, float(Screen::height) + r.y * s, 0, 1);
    return m;
}

vec3 Canvas::CanvasToWorld(vec2 p) const {
    return vec3(canvasToWorldMatrix() * vec4(p, 0, 1));
}

bool Canvas::ScreenToCanvas(vec2 screen, vec2& p, float* distance) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        Rect r = rect();
        float s = scaleFactor();
        p = vec2(screen.x / s, (float(Screen::height) - screen.y) / s) + r.min();
        if (distance) *distance = 0;
        return true;
    }
    Camera* cam = eventCamera();
    if (!cam) return false;
    Ray ray = cam->ScreenPointToRay(screen);
    vec3 n = transform().forward();
    float denom = glm::dot(ray.direction, n);
    // A ray parallel to the canvas plane never meets it, and the division below would blow up.
    if (std::abs(denom) < 1e-6f) return false;
    float t = glm::dot(transform().position() - ray.origin, n) / denom;
    if (t <= 0) return false;  // behind the camera
    // Any point on the endless plane counts; whether it lies within a graphic is left to the
    // caller.
    vec3 local = transform().InverseTransformPoint(ray.origin + ray.direction * t);
    p = vec2(local);
    if (distance) *distance = t;
    return true;
}

void Canvas::CollectDrawList(std::vector<DrawItem>& out) const {
    if (!object().activeInHierarchy()) return;
    Walk(object(), mat3(1.0f), rect(), out);
}

}  // namespace eng
