/*
 * Polls the pointer each frame and raises its events; isMouseDown changes before mouseDown or
 * mouseUp goes out, so listeners read the new state.
 */
#include "player/InputManager.h"

#include "engine/core/Input.h"

void InputManager::Update() {
    if (eng::Input::GetPointerDown()) {
        startMousePosition = eng::Input::pointerPosition();
        isMouseDown = true;
        mouseDown.Invoke();
    }
    if (eng::Input::GetPointerUp()) {
        isMouseDown = false;
        mouseUp.Invoke();
    }
    if (isMouseDown) {
        currentMousePosition = eng::Input::pointerPosition();
        mouseDrag.Invoke(currentMousePosition);
    }
}
