#pragma once
// A tuft that bends away once when the keeper walks through it and then stays bent (the component
// removes itself after the first bend).
#include "engine/core/Component.h"

class Grass : public eng::Component {
  public:
    // The bend for a keeper dx metres to the tuft's left (x of grass - keeper), in degrees.
    static float BendAngle(float dx);
    void OnTriggerEnter(eng::Collider& other) override;
};
