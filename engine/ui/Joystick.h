#pragma once
// The on-screen stick base control. It sits on an interface element (its own RectTransform is the
// touch area; give that object a raycast-target Graphic so that presses reach it) and moves a
// `handle` inside a round `background`. Game variants (a floating stick) derive from it and reuse
// its steps; every step is virtual or public for that reason.
//
// The read-out: `Direction()` is (Horizontal, Vertical), x to the right and y up on the screen,
// length at most 1, exactly zero while untouched or inside the dead zone. With snapping an axis
// reads -1, 0 or 1.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Canvas;
class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public Component, public PointerHandler {
  public:
    float handleRange = 1.0f;  // how far the handle travels, in background radii
    float deadZone = 0.0f;     // input lengths up to this read as zero
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    // The shaped input (before snapping). Variants may write it through the steps below.
    vec2 input{0.0f};

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    vec2 Direction() const { return {Horizontal(), Vertical()}; }

    // Clamps the settings, finds the canvas and centres the handle.
    void Start() override;
    void OnPointerDown(const PointerEventData& e) override { OnDrag(e); }
    // input = (pointer - background's screen position) / (radius x canvas scale factor), then shaped
    // and the handle placed at input x radius x handleRange.
    void OnDrag(const PointerEventData& e) override;
    // Input zero, handle centred.
    void OnPointerUp(const PointerEventData& e) override;

    // Keeps only the axis chosen by axisOptions.
    void FormatInput();
    // Zero inside the dead zone, normalised beyond length 1.
    virtual void HandleInput(float magnitude, vec2 normalised, vec2 radius);
    float SnapFloat(float value, AxisOptions snapAxis) const;
    // A screen point as an anchored position of the background inside this control's rectangle.
    vec2 ScreenPointToAnchoredPosition(vec2 screen) const;

    Canvas* canvas() const { return canvas_.get(); }
    RectTransform* baseRect() const;

  protected:
    Ref<Canvas> canvas_;
};

}  // namespace eng
