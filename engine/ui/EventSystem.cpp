/*
 * Turns the frame's pointer edges into handler calls. On a press, Process raycasts, climbs from
 * the top graphic to a handler and keeps that handler in the shared State until release, so drags
 * reach it wherever the pointer goes. A second raycast on release decides whether it was a click.
 * Hit tests go through ForEachHit, which asks for the canvases and draw lists afresh each time.
 * EnsureRegistered has to run after a world reset before presses are routed again.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {

// Pointer state kept between frames. The handlers are Refs because either may be destroyed while
// it is remembered, so they are tested before use.
struct State {
    Ref<Component> pressed;  // the handler holding the press
    Ref<Selectable> selected;
    vec2 pressPosition{0.0f};
    vec2 lastPosition{0.0f};
    bool registered = false;
    bool hooked = false;
};

State& S() {
    static State s;
    return s;
}

bool Hits(const Canvas::DrawItem& item, vec2 canvasPoint) {
    float det = glm::determinant(item.toCanvas);
    // A graphic scaled to nothing has no inverse and counts as missed.
    if (std::abs(det) < 1e-12f) return false;
    // Testing in the graphic's own units makes rotation and scale count: with scale 2 and the
    // pivot at x = 100, a canvas point at x = 130 becomes local x = 15.
    vec2 local = vec2(glm::inverse(item.toCanvas) * vec3(canvasPoint, 1.0f));
    return item.rect.Contains(local);
}

// Calls fn(graphic) on every raycast target under the point, top-most first, until fn says stop.
template <class Fn>
void ForEachHit(vec2 screen, Fn fn) {
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // Screen canvases over world-space ones; among world-space canvases the higher order, then
    // the nearer plane, is on top.
    struct WorldHit {
        Canvas* canvas;
        vec2 point;
        float distance;
    };
    std::vector<WorldHit> world;
    std::vector<Canvas::DrawItem> items;
    // Backwards through the draw order, screen canvases come first. World-space ones are only
    // gathered here, since their order also depends on distance.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        vec2 p;
        float d = 0;
        if (!c->ScreenToCanvas(screen, p, &d)) continue;
        if (c->renderMode == RenderMode::WorldSpace) {
            world.push_back({c, p, d});
            continue;
        }
        // CollectDrawList appends, so the reused buffer must be emptied first.
        items.clear();
        c->CollectDrawList(items);
        for (auto i = items.rbegin(); i != items.rend(); ++i)
            if (i->graphic->raycastTarget && Hits(*i, p) && !fn(i->graphic)) return;
    }
    // Order beats distance: a canvas of order 1 at distance 5 comes before one of order 0 at
    // distance 2.
    std::stable_sort(world.begin(), world.end(), [](const WorldHit& a, const WorldHit& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder > b.canvas->sortingOrder;
        return a.distance < b.distance;
    });
    for (auto& w : world) {
        items.clear();
        w.canvas->CollectDrawList(items);
        for (auto i = items.rbegin(); i != items.rend(); ++i)
            if (i->graphic->raycastTarget && Hits(*i, w.point) && !fn(i->graphic)) return;
    }
}

// The nearest active handler on the graphic's object or above it, up to its canvas.
Component* HandlerOf(Graphic* g) {
    if (!g) return nullptr;
    for (const Transform* t = &g->transform(); t; t = t->parent()) {
        for (auto& c : t->object().components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
        // Tested after the components, so a handler on the root canvas's own object still counts.
        // A nested canvas does not stop the climb.
        if (Canvas* cv = t->object().GetComponent<Canvas>(); cv && cv->isRootCanvas()) break;
    }
    return nullptr;
}

Selectable* SelectableOf(Graphic* g) {
    if (!g) return nullptr;
    // Unlike HandlerOf, this stops at the nearest Selectable even when it is disabled, and then
    // gives null instead of climbing on.
    for (const Transform* t = &g->transform(); t; t = t->parent())
        if (auto* s = t->object().GetComponent<Selectable>()) return s->isActiveAndEnabled() ? s : nullptr;
    return nullptr;
}

PointerHandler* AsHandler(Component* c) {
    // Component and PointerHandler are unrelated bases, so only a dynamic_cast can cross from one
    // to the other.
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

}  // namespace

Graphic* EventSystem::Raycast(vec2 screen) {
    Graphic* top = nullptr;
    ForEachHit(screen, [&](Graphic* g) {
        top = g;
        return false;
    });
    return top;
}

std::vector<Graphic*> EventSystem::RaycastAll(vec2 screen) {
    std::vector<Graphic*> all;
    ForEachHit(screen, [&](Graphic* g) {
        all.push_back(g);
        return true;
    });
    return all;
}

Component* EventSystem::HandlerAt(vec2 screen) {
    return HandlerOf(Raycast(screen));
}

bool EventSystem::IsPointerOverUI(vec2 screen) {
    return Raycast(screen) != nullptr;
}
bool EventSystem::IsPointerOverUI() {
    return IsPointerOverUI(Input::pointerPosition());
}

Selectable* EventSystem::currentSelected() {
    Selectable* s = S().selected.get();
    return s && s->isActiveAndEnabled() ? s : nullptr;
}
void EventSystem::SetSelected(Selectable* s) {
    S().selected = Ref<Selectable>(s);
}
Component* EventSystem::pressed() {
    return S().pressed.get();
}

void EventSystem::Process() {
    State& st = S();
    vec2 p = Input::pointerPosition();
    PointerEventData e;
    e.position = p;
    if (Input::GetPointerDown()) {
        Graphic* hit = Raycast(p);
        Component* handler = HandlerOf(hit);
        Selectable* sel = SelectableOf(hit);
        // A Selectable that is not interactable clears the selection, though its handler still
        // receives the press below.
        st.selected = Ref<Selectable>(sel && sel->interactable ? sel : nullptr);
        st.pressed = Ref<Component>(handler);
        st.pressPosition = st.lastPosition = p;
        e.pressPosition = p;
        if (auto* h = AsHandler(handler)) h->OnPointerDown(e);
    } else if (Input::GetPointer()) {
        Component* c = st.pressed.get();
        if (c && p != st.lastPosition && c->isActiveAndEnabled()) {
            e.pressPosition = st.pressPosition;
            e.delta = p - st.lastPosition;
            // Moves on only when a drag is sent, so movement made while the handler is disabled
            // adds up into the next delta.
            st.lastPosition = p;
            AsHandler(c)->OnDrag(e);
        }
    }
    // Not an else branch, so a press and release within one frame are both handled.
    if (Input::GetPointerUp()) {
        Ref<Component> held = st.pressed;
        // Cleared before the callbacks, so pressed() is already null inside them; the held Ref
        // shows whether OnPointerUp destroyed the handler.
        st.pressed.reset();
        e.pressPosition = st.pressPosition;
        e.delta = p - st.lastPosition;
        if (held && held->isActiveAndEnabled()) {
            AsHandler(held.get())->OnPointerUp(e);
            // The release must land on the same handler for a click (its Up may have ended it).
            if (held && held->isActiveAndEnabled() && HandlerOf(Raycast(p)) == held.get())
                AsHandler(held.get())->OnPointerClick(e);
        }
    }
}

void EventSystem::EnsureRegistered() {
    State& st = S();
    if (!st.hooked) {
        st.hooked = true;
        World::AddResetHook([] {
            S() = State{};
            // The hook stays marked as added, while registered falls back to false so that the
            // next canvas to wake adds the Input system again.
            S().hooked = true;
        });
    }
    if (!st.registered) {
        st.registered = true;
        World::Get().AddSystem(Stage::Input, [] { EventSystem::Process(); });
    }
}

}  // namespace eng
