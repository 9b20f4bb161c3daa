#pragma once
// Routes the primary pointer (eng::Input) into the interface. Runs once a frame at the Input stage
// (World.h), before any gameplay, so button clicks, the stick and IsPointerOverUI are settled
// before Update reads them.
//
// Routing: a press hits the top-most raycast-target graphic under the pointer (screen canvases
// over world-space ones; within a canvas the reverse of the draw order, see Canvas.h). The press
// goes to the nearest PointerHandler on that graphic's object or above it; a graphic without a
// handler above it (a panel) swallows the press. While held, the same handler receives OnDrag
// whenever the pointer moves; on release it receives OnPointerUp, and OnPointerClick when the
// release hits the same handler again. Pressing a clickable Selectable selects it; pressing
// anything else (or the free screen) clears the selection.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Graphic;
class Selectable;

struct PointerEventData {
    vec2 position{0.0f};       // screen pixels, origin top-left
    vec2 pressPosition{0.0f};  // where the press began
    vec2 delta{0.0f};          // movement since the last event
};

// Mixed into components that take pointer events.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

class EventSystem {
  public:
    // Is an interface element (any raycast target) under the pointer now / under that point?
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(vec2 screen);
    // Top-most raycast target under the point, or null.
    static Graphic* Raycast(vec2 screen);
    // Every raycast target under the point, top-most first.
    static std::vector<Graphic*> RaycastAll(vec2 screen);
    // The handler a press at the point goes to (the routing above), null when none.
    static Component* HandlerAt(vec2 screen);
    // The selected element (last pressed clickable Selectable), null when none.
    static Selectable* currentSelected();
    static void SetSelected(Selectable* s);
    // The handler that took the press being held, null when none.
    static Component* pressed();

    // One routing pass over this frame's pointer edges (the Input stage calls it).
    static void Process();
    // Registers the Input-stage system in the current world (canvases call it when they wake).
    static void EnsureRegistered();
};

}  // namespace eng
