/*
 * Turns a pointer position into a stick vector and moves the handle to match. Start finds the
 * canvas and centres the pivots that the later maths rests on. OnDrag, which presses also go
 * through, measures the pointer from the background's pivot in background radii; FormatInput and
 * then HandleInput shape the shared `input`, and the handle is placed from the shaped value.
 * Releasing zeroes both.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Joystick::baseRect() const {
    return GetComponent<RectTransform>();
}

void Joystick::Start() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    RectTransform* base = baseRect();
    canvas_ = Ref<Canvas>(base ? base->canvas() : nullptr);
    if (!canvas_) Log::Error("Joystick " + object().name + " is not inside a canvas");
    // With the pivot in the middle, both branches of OnDrag measure from the background's centre.
    if (RectTransform* bg = background.get()) bg->pivot = vec2(0.5f);
    if (RectTransform* h = handle.get()) {
        h->anchorMin = h->anchorMax = h->pivot = vec2(0.5f);
        h->anchoredPosition = vec2(0.0f);
    }
}

void Joystick::OnDrag(const PointerEventData& e) {
    Canvas* c = canvas_.get();
    RectTransform* bg = background.get();
    if (!c || !bg) return;
    vec2 radius = bg->sizeDelta / 2.0f;
    if (radius.x <= 0 || radius.y <= 0) return;
    if (c->renderMode == RenderMode::ScreenSpaceOverlay) {
        vec2 d = e.position - bg->screenPosition();
        d.y = -d.y;  // screen pixels grow downwards, the stick's y points up
        input = d / (radius * c->scaleFactor());
    } else {
        vec2 local;
        if (!bg->ScreenPointToLocal(e.position, local)) return;
        input = local / radius;
    }
    // The axis filter runs before the length is taken, so sideways movement on a vertical stick
    // can't lift it out of the dead zone.
    FormatInput();
    float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0 ? input / magnitude : vec2(0.0f), radius);
    if (RectTransform* h = handle.get()) h->anchoredPosition = input * radius * handleRange;
}

void Joystick::OnPointerUp(const PointerEventData&) {
    input = vec2(0.0f);
    if (RectTransform* h = handle.get()) h->anchoredPosition = vec2(0.0f);
}

void Joystick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal)
        input = vec2(input.x, 0.0f);
    else if (axisOptions == AxisOptions::Vertical)
        input = vec2(0.0f, input.y);
}

void Joystick::HandleInput(float magnitude, vec2 normalised, vec2) {
    // Lengths between the limits pass unscaled: with a dead zone of 0.2 the stick jumps from 0 to
    // just over 0.2. An input of (0.9, 1.2) has length 1.5 and becomes (0.6, 0.8).
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = vec2(0.0f);
    }
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return value;
    if (axisOptions == AxisOptions::Both) {
        // Angle from straight up, 0..180 degrees: the axis reads zero inside its 45-degree cone
        // around the other axis.
        float len = glm::length(input);
        // Input (0.3, 0.9) is about 18 degrees from up, so the horizontal axis reads 0 and the
        // vertical one 1.
        float angle = len > 0 ? glm::degrees(std::acos(std::clamp(input.y / len, -1.0f, 1.0f))) : 0.0f;
        if (snapAxis == AxisOptions::Horizontal) {
            if (angle < 22.5f || angle > 157.5f) return 0;
            return value > 0 ? 1.0f : -1.0f;
        }
        if (snapAxis == AxisOptions::Vertical) {
            if (angle > 67.5f && angle < 112.5f) return 0;
            return value > 0 ? 1.0f : -1.0f;
        }
        return value;
    }
    return value > 0 ? 1.0f : -1.0f;
}

vec2 Joystick::ScreenPointToAnchoredPosition(vec2 screen) const {
    RectTransform* base = baseRect();
    RectTransform* bg = background.get();
    vec2 local;
    if (!base || !bg || !base->ScreenPointToLocal(screen, local)) return vec2(0.0f);
    vec2 size = base->size();
    // Moves the origin from the base's pivot to the background's anchor: with width 400, pivot
    // 0.5, anchor 0 and local x -50, the result is 150.
    return local - bg->anchorMax * size + base->pivot * size;
}

}  // namespace eng
