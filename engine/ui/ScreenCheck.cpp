#include "engine/ui/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SafeAreaFrame.h"

namespace eng {
namespace {

// Pixels two rectangles may share before they count as overlapping (anti-aliased edges, a
// rounding of the layout).
constexpr float kOverlapSlack = 2.0f;
// Pixels an element may pass the safe area's edge by.
constexpr float kSafeSlack = 1.0f;

std::string Px(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", double(v));
    return buf;
}

std::string RectText(const Rect& r) {
    return Px(r.width) + "x" + Px(r.height) + " at (" + Px(r.x) + ", " + Px(r.y) + ")";
}

Rect Intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Alpha(const Graphic& g) {
    float a = g.color.a;
    if (auto* s = g.GetComponent<Selectable>(); s && !s->targetGraphic) a *= s->tint().a;
    return a;
}

// The screen rectangle of an item, or false when it is not on the screen.
bool ScreenRectOf(const Canvas& canvas, const Canvas::DrawItem& item, Rect& out) {
    const Rect& r = item.rect;
    const vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    vec2 lo(1e30f), hi(-1e30f);
    for (vec2 c : corners) {
        vec2 p = vec2(item.toCanvas * vec3(c, 1.0f));
        vec2 s;
        if (canvas.renderMode == RenderMode::WorldSpace) {
            Camera* cam = canvas.eventCamera();
            if (!cam) return false;
            vec3 sp = cam->WorldToScreenPoint(canvas.CanvasToWorld(p));
            if (sp.z <= 0) return false;
            s = vec2(sp);
        } else {
            s = canvas.CanvasToScreen(p);
        }
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return out.width >= 1 && out.height >= 1;
}

struct Placement {
    const Object* group = nullptr;
    ScreenRole::Kind role = ScreenRole::Kind::Group;
    const Object* modal = nullptr;
    bool settling = false;
};

// The group, role and modal window of an element, and whether it or anything above it settles.
Placement PlacementOf(const Object& o, const Canvas& canvas, const Settling& settling) {
    Placement p;
    const Object* top = nullptr;  // the topmost element under the canvas that is not a frame
    for (const Transform* t = &o.transform; t; t = t->parent()) {
        const Object& at = t->object();
        if (settling && settling(at)) p.settling = true;
        if (auto* role = at.GetComponent<ScreenRole>()) {
            using Kind = ScreenRole::Kind;
            if (!p.group && role->kind != Kind::Effect) p.group = &at;
            // The widest role above wins: host over effect over modal over group.
            if (role->kind == Kind::Host) p.role = Kind::Host;
            if (role->kind == Kind::Effect && p.role != Kind::Host) p.role = Kind::Effect;
            if (role->kind == Kind::Modal && p.role == Kind::Group) p.role = Kind::Modal;
            if (role->kind == Kind::Modal || role->kind == Kind::Host) p.modal = &at;
        }
        if (&at == &canvas.object()) break;  // the canvas's own role counts, it heads no group
        if (!at.GetComponent<SafeAreaFrame>()) top = &at;
    }
    if (!p.group) p.group = top ? top : &canvas.object();
    return p;
}

}  // namespace

CheckResult ScreenFail(const Object& o, const std::string& rule, const std::string& what) {
    return {false, "screen check failed: " + ObjectPath(o) + ": " + rule + ": " + what};
}

std::vector<ScreenElement> VisibleScreenElements(const Settling& settling) {
    std::vector<ScreenElement> out;
    std::vector<Canvas::DrawItem> items;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        items.clear();
        canvas->CollectDrawList(items);
        const bool world = canvas->renderMode == RenderMode::WorldSpace;
        for (const Canvas::DrawItem& item : items) {
            Graphic* g = item.graphic;
            if (Alpha(*g) <= 0.02f) continue;
            auto* text = dynamic_cast<Text*>(g);
            if (text && text->text.empty()) continue;
            ScreenElement e;
            if (!ScreenRectOf(*canvas, item, e.screen)) continue;
            Placement p = PlacementOf(g->object(), *canvas, settling);
            if (p.settling) continue;
            e.graphic = g;
            e.group = p.group;
            e.role = p.role;
            // The host's picture owns the screen only while it covers all of it.
            e.modal = p.role != ScreenRole::Kind::Host || (e.screen.width >= float(Screen::width) - 1 &&
                                                           e.screen.height >= float(Screen::height) - 1)
                          ? p.modal
                          : nullptr;
            e.world = world;
            e.opaque = !text && Alpha(*g) >= kOpaqueAlpha;
            out.push_back(e);
        }
    }
    return out;
}

const Object* OpenModal(const std::vector<ScreenElement>& elements) {
    const Object* modal = nullptr;
    for (const ScreenElement& e : elements)
        if (e.modal) modal = e.modal;  // draw order: the last one is on top
    return modal;
}

bool CheckScreenLayout(const std::vector<ScreenElement>& elements, const TextFitFault& fit,
                       const ScreenFaults& faults) {
    using Kind = ScreenRole::Kind;
    // Texts.
    if (fit)
        for (const ScreenElement& e : elements)
            if (auto* t = dynamic_cast<const Text*>(e.graphic); t && e.role != Kind::Host)
                if (std::string fault = fit(*t); !fault.empty() && !faults(ScreenFail(t->object(), "text", fault)))
                    return false;

    // Overlaps between groups, on the screen's own canvases; a modal window owns the screen.
    for (size_t i = 0; i < elements.size(); ++i) {
        const ScreenElement& a = elements[i];
        if (a.world || a.role != Kind::Group) continue;
        for (size_t j = i + 1; j < elements.size(); ++j) {
            const ScreenElement& b = elements[j];
            if (b.world || b.role != Kind::Group || b.group == a.group) continue;
            Rect both = Intersection(a.screen, b.screen);
            if (both.width <= kOverlapSlack || both.height <= kOverlapSlack) continue;
            // Named by the one drawn on top.
            if (!faults(ScreenFail(b.graphic->object(), "overlap",
                                   "covers " + ObjectPath(a.graphic->object()) + " (" + RectText(both) + ")")))
                return false;
        }
    }

    // A tap at every button's centre reaches it; under an open modal window only its own buttons
    // are meant to be reached.
    const Object* modal = OpenModal(elements);
    const Rect whole{0, 0, float(Screen::width), float(Screen::height)};
    for (const ScreenElement& e : elements) {
        auto* button = e.graphic->GetComponent<Selectable>();
        if (!button || !button->isActiveAndEnabled() || e.role == Kind::Effect || e.role == Kind::Host) continue;
        if (modal && e.modal != modal) continue;
        vec2 centre = e.screen.center();
        if (!whole.Contains(centre)) {
            if (!faults(ScreenFail(button->object(), "reach", "its centre is off the screen"))) return false;
            continue;
        }
        Component* handler = EventSystem::HandlerAt(centre);
        if (handler && &handler->object() == &button->object()) continue;
        // What took the tap: the handler it went to, else the element that swallowed it.
        const Graphic* hit = EventSystem::Raycast(centre);
        std::string taker = handler ? ObjectPath(handler->object()) : hit ? ObjectPath(hit->object()) : "nothing";
        if (!faults(ScreenFail(button->object(), "reach",
                               "a tap at its centre (" + Px(centre.x) + ", " + Px(centre.y) + ") reaches " + taker)))
            return false;
    }

    // Inside the safe area; a backdrop over the whole screen is meant to cover the strip too.
    const Rect safe = SafeArea::ScreenPixels();
    for (const ScreenElement& e : elements) {
        if (e.world || e.role == Kind::Effect || e.role == Kind::Host) continue;
        const Rect& r = e.screen;
        if (r.width >= whole.width - kSafeSlack && r.height >= whole.height - kSafeSlack) continue;
        float past[4] = {safe.x - r.x, r.x + r.width - (safe.x + safe.width), safe.y - r.y,
                         r.y + r.height - (safe.y + safe.height)};
        static const char* edges[4] = {"left", "right", "top", "bottom"};
        for (int k = 0; k < 4; ++k)
            if (past[k] > kSafeSlack) {
                if (!faults(ScreenFail(e.graphic->object(), "safe",
                                       "reaches " + Px(past[k]) + " px past the safe area's " + edges[k] + " edge")))
                    return false;
                break;
            }
    }
    return true;
}

}  // namespace eng
