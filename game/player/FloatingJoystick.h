#pragma once
// The on-screen stick that appears wherever the player touches the free screen. A touch that
// starts over an interface element (or while one is selected) is left to the interface: the
// stick stays hidden for that whole touch. Direction() steers the keeper and tells the bees
// whether he is moving.
//
// The control's own area should carry no raycast-target graphic: touches reach it through the
// input manager's events, so buttons above and below keep working.
#include "engine/ui/Joystick.h"

class FloatingJoystick : public eng::Joystick {
  public:
    bool isTouching() const { return isTouching_; }

    void Start() override;
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnPointerUp(const eng::PointerEventData& e) override;

  private:
    void TouchDown();
    void TouchDrag(eng::vec2 screen);
    void TouchUp();
    void ShowBackground(bool on);
    bool isTouching_ = false;
};
