#pragma once
// Beating wings: the children named "WingL" and "WingR" flap about their roots, fast, in
// opposite directions, so a bee reads as flying even when it hovers (the template draws the
// wings faint and wide, the blur a fast wing is to the eye).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Transform;
}

class WingBeat : public eng::Component {
  public:
    float beatsPerSecond = 14.0f;
    float amplitude = 35.0f;  // degrees either side of the rest angle

    void Start() override;
    void Update() override;

  private:
    eng::Transform* left_ = nullptr;  // children of this object: they live as long as it does
    eng::Transform* right_ = nullptr;
    float restL_ = 0, restR_ = 0, phase_ = 0;
};
