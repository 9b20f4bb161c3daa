#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle.
//
// Units are canvas units (reference pixels on a scaled screen canvas, the canvas object's local
// units on a world-space canvas), with y pointing up. A rectangle's anchors are fractions of the
// parent's rectangle (0,0 its lower left, 1,1 its upper right); with both anchors at one point the
// rectangle has the size `sizeDelta` and its pivot sits `anchoredPosition` away from that point;
// with spread anchors the size is the anchored area plus `sizeDelta`. The pivot (fractions of the
// own size) is the point that is placed, rotated and scaled about.
//
// The object's Transform still counts: localScale (x, y) and the rotation about z turn and scale
// the rectangle about its pivot, and localPosition (x, y) adds to anchoredPosition, so move,
// scale, rotate and shake tweens work on interface elements too.
//
// Nothing here is cached: every query walks up to the canvas, so values are always current.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;

using mat3 = glm::mat3;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    vec2 min() const { return {x, y}; }
    vec2 max() const { return {x + width, y + height}; }
    vec2 size() const { return {width, height}; }
    vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Component {
  public:
    vec2 anchorMin{0.5f};
    vec2 anchorMax{0.5f};
    vec2 anchoredPosition{0.0f};
    vec2 sizeDelta{100.0f, 100.0f};
    vec2 pivot{0.5f};

    // Fill the parent (anchors 0..1, no size difference, centred).
    void Stretch();
    void SetAnchors(vec2 min, vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The own rectangle in own units, origin at the pivot.
    Rect rect() const;
    vec2 size() const { return rect().size(); }
    // The nearest rectangle above (null under a canvas root or outside interfaces).
    RectTransform* parentRect() const;
    // The root canvas this element belongs to (null when none above or on it).
    Canvas* canvas() const;

    // From own units (pivot origin) to the root canvas's units.
    mat3 localToCanvas() const;
    // Corners in order lower-left, upper-left, upper-right, lower-right.
    std::array<vec2, 4> CanvasCorners() const;
    // World positions on a world-space canvas; on a screen canvas the screen pixels with z = 0.
    std::array<vec3, 4> WorldCorners() const;
    // Screen pixels, origin top-left (as eng::Input reports the pointer).
    std::array<vec2, 4> ScreenCorners() const;
    Rect screenRect() const;      // bounding box of ScreenCorners, y still pointing down
    vec2 screenPosition() const;  // the pivot in screen pixels
    // The screen point in own units (pivot origin); false when it misses the canvas.
    bool ScreenPointToLocal(vec2 screen, vec2& local) const;
    bool ContainsScreenPoint(vec2 screen) const;

    // Placement of a child inside a parent rectangle: fills the child's own rectangle and returns
    // the matrix from the child's units to the parent's units.
    static mat3 PlaceChild(const RectTransform* child, const Transform& childTransform, const Rect& parent,
                           Rect& childRect);
};

}  // namespace eng
