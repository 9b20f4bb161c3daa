#pragma once
// Turns the primary pointer into three callbacks that the joystick and the keeper's controller
// listen to. Each frame: a press gives mouseDown, a release gives mouseUp, and while held (not in
// the frame of the release) mouseDrag with the position. A press and release in one frame give
// mouseDown then mouseUp and no drag.
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class FloatingJoystick;

class InputManager : public Singleton<InputManager> {
  public:
    eng::Event<> mouseDown;
    eng::Event<> mouseUp;
    eng::Event<eng::vec2> mouseDrag;
    eng::vec2 startMousePosition{0.0f};
    eng::vec2 currentMousePosition{0.0f};
    bool isMouseDown = false;
    eng::Ref<FloatingJoystick> floatingJoystick;

    void Update() override;
};
