/*
 * Turns press and release events into held state and one-frame edges. An edge is set only when the
 * held state changes, so repeated presses add none, while a tap within one frame still shows both
 * pointer edges.
 */
#include "engine/core/Input.h"

namespace eng {

void Input::PointerPress(vec2 p) {
    pointerPos_ = p;
    if (!pointerHeld_) pointerDown_ = true;
    pointerHeld_ = true;
}

void Input::PointerRelease(vec2 p) {
    pointerPos_ = p;
    if (pointerHeld_) pointerUp_ = true;
    pointerHeld_ = false;
}

void Input::KeyPress(Key k) {
    if (!keysHeld_.count(k)) keysDown_.insert(k);
    keysHeld_.insert(k);
}

void Input::KeyRelease(Key k) { keysHeld_.erase(k); }

void Input::EndFrame() {
    pointerDown_ = pointerUp_ = false;
    keysDown_.clear();
}

void Input::Reset() {
    pointerDown_ = pointerUp_ = pointerHeld_ = false;
    pointerPos_ = vec2(0.0f);
    moveAxis_ = vec2(0.0f);
    keysDown_.clear();
    keysHeld_.clear();
}

}  // namespace eng
