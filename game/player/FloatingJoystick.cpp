/*
 * Shows the stick's background where a touch begins and feeds input-manager events into the base
 * joystick as pointer events. A touch is accepted or rejected once, in TouchDown, and isTouching_
 * carries that decision to the drags that follow until TouchUp clears it.
 */
#include "player/FloatingJoystick.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "player/InputManager.h"

void FloatingJoystick::Start() {
    eng::Joystick::Start();
    ShowBackground(false);
    InputManager& im = InputManager::Instance();
    im.mouseDown.Add(*this, [this] { TouchDown(); });
    im.mouseDrag.Add(*this, [this](eng::vec2 p) { TouchDrag(p); });
    im.mouseUp.Add(*this, [this] { TouchUp(); });
}

void FloatingJoystick::ShowBackground(bool on) {
    if (eng::RectTransform* bg = background.get()) bg->object().SetActive(on);
}

void FloatingJoystick::TouchDown() {
    if (eng::EventSystem::IsPointerOverUI() || eng::EventSystem::currentSelected()) return;
    isTouching_ = true;
    eng::vec2 p = eng::Input::pointerPosition();
    if (eng::RectTransform* bg = background.get()) bg->anchoredPosition = ScreenPointToAnchoredPosition(p);
    ShowBackground(true);
    // Runs the drag path at once with the press position; isTouching_ must already be set or the
    // call would be ignored.
    TouchDrag(p);
}

void FloatingJoystick::TouchDrag(eng::vec2 screen) {
    // Drags of a touch that began on the interface end here, even if the finger has since moved
    // onto free screen.
    if (!isTouching_) return;
    eng::PointerEventData e;
    e.position = screen;
    eng::Joystick::OnDrag(e);
}

void FloatingJoystick::TouchUp() {
    isTouching_ = false;
    ShowBackground(false);
    eng::Joystick::OnPointerUp({});
}

// This route shows the stick without setting isTouching_, so input-manager drags still depend on
// TouchDown having accepted the touch.
void FloatingJoystick::OnPointerDown(const eng::PointerEventData& e) {
    if (eng::RectTransform* bg = background.get())
        bg->anchoredPosition = ScreenPointToAnchoredPosition(e.position);
    ShowBackground(true);
    eng::Joystick::OnPointerDown(e);
}

void FloatingJoystick::OnPointerUp(const eng::PointerEventData& e) {
    ShowBackground(false);
    eng::Joystick::OnPointerUp(e);
}
