#pragma once
// Clickable elements. A Selectable can be made unclickable (`interactable` false): it still
// catches presses (so nothing under it is hit) but clicks do nothing, and the view draws its
// target graphic with the disabled tint.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Graphic;

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted by state; the Graphic on the same object when left empty
    vec4 normalColor{1.0f};
    vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isPressed() const { return pressed_; }
    // The colour the view multiplies into targetGraphic's colour.
    vec4 tint() const;

    void Awake() override;
    void OnDisable() override { pressed_ = false; }
    void OnPointerDown(const PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

class Button : public Selectable {
  public:
    // Raised on a click (press and release on this button) while it is interactable.
    Event<> onClick;

    // A click from code, as if the player had tapped it (does nothing when not interactable).
    void Click();
    void OnPointerClick(const PointerEventData&) override { Click(); }
};

}  // namespace eng
