#pragma once
// Drives a liquid surface shader: moving or turning the object sloshes the liquid, which then
// settles. Each frame it writes "_WobbleX" and "_WobbleZ" on its renderer's own material
// instance: a wobble at `WobbleSpeed` cycles per second whose amplitude is fed by the object's
// velocity and turn rate (each frame's push at most `MaxWobble`) and fades at `Recovery` per
// second. At rest the values keep swinging with an ever smaller amplitude.
//
// The motion is measured from where the object was when it started, so a honey pot that appears
// somewhere does not slosh as if it had flown there from the origin; a frame of no time (paused
// game) changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class MeshRenderer;
}

class Wobble : public eng::Component {
  public:
    static constexpr const char* kWobbleX = "_WobbleX";
    static constexpr const char* kWobbleZ = "_WobbleZ";

    float MaxWobble = 0.03f;
    float WobbleSpeed = 1.0f;
    float Recovery = 1.0f;
    float powerMultiplier = 0.1f;

    void Start() override;
    void Update() override;

    float amountX() const { return wobbleAmountX; }
    float amountZ() const { return wobbleAmountZ; }
    float amountToAddX() const { return wobbleAmountToAddX; }
    float amountToAddZ() const { return wobbleAmountToAddZ; }

  private:
    eng::Ref<eng::MeshRenderer> liquidRenderer;
    eng::vec3 lastPosition{0.0f}, velocity{0.0f}, lastRotation{0.0f}, angularVelocity{0.0f};
    float wobbleAmountX = 0, wobbleAmountZ = 0, wobbleAmountToAddX = 0, wobbleAmountToAddZ = 0;
    float pulse = 0, time = 0.5f;
};
