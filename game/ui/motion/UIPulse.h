#pragma once
// Grows and shrinks the object's local scale between 1 and `maxSize` at `speed` units per second
// (of scaled game time), turning when the x scale passes either end. Placed below 1 it grows
// first; above `maxSize` it shrinks first.
#include "engine/core/Component.h"

class UIPulse : public eng::Component {
  public:
    float maxSize = 2;
    float speed = 0.02f;  // scale units per second

    void Update() override;
    bool growing() const { return isGrowing; }

  private:
    bool isGrowing = true;
};
