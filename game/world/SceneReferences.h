#pragma once
// The game scene's designer references that the island's own code reads: the event camera of the
// stations' world panels, the template of the balls markets and boats launch, the effect shown on
// a newly tamed bee. The game manager holds them (its designer fields) and registers itself as the
// source; with none registered a panel keeps its own camera, a market launches no balls and a
// tamed bee shows the default hearts.
#include <string>

#include "core/Registered.h"

namespace eng {
class Camera;
}

class SceneReferences : public Registered<SceneReferences> {
  public:
    virtual ~SceneReferences() = default;
    // Event camera of world-space panels, or null.
    virtual eng::Camera* WorldUICamera() const = 0;
    virtual const std::string& HoneyBallTemplate() const = 0;
    virtual const std::string& TameHeartsTemplate() const = 0;
};
