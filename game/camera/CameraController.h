#pragma once
// Keeps the game camera trailing its target (normally the keeper) at a fixed horizontal offset and
// a fixed absolute height, easing toward the base's view point while the keeper stands in his
// base (at a third of the rate) and toward the boats dock's while he sells there, following twice as fast
// during a speed booster and, when the designer asks for it, holding still while a station's panel is open.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
}

class CameraController : public eng::Component {
  public:
    // Stations raise these when their panel opens and closes (hooked up by the building code), so
    // the camera does not depend on it.

    eng::Ref<eng::Object> target;
    eng::Ref<eng::Object> player;  // where baseExit sends the camera back
    float smooth = 3;
    eng::vec3 offset{0, 16, -13.5f};
    float currentSmooth = 3;
    bool isFreezed = false;
    bool isFreezeOnBuildingActivated = false;
    bool isBaseEntered = false;

    float GetCurrentSmooth() const { return isBaseEntered ? currentSmooth / 3 : currentSmooth; }
    void SetTarget(eng::Object* t) { target = t; }
    void RefreshCamera();
    // Speed booster on or off (the boosters code calls these on its activation events).
    void OnBoosterActivated(int boosterType);
    void OnBoosterDeactivated(int boosterType);

    void Awake() override;
    void LateUpdate() override;
};
