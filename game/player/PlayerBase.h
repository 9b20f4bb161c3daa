#pragma once
// The home base zone of an island: announces the keeper walking in and out (the game saves on
// entry, the camera eases to the base's view point) and holds the base's fixed points.
//
// Stations are placed by their own code at the island's places; `buildingBeeHive` and
// `buildingHoneyBagMarket` name the two base stations' objects, whose child "ActivationZone" is
// switched off while the tuning's noWorldSpaceUIs is set (the root's panels are used instead).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

class PlayerBase : public eng::Component {
  public:
    static inline eng::Event<PlayerBase&> baseEntered;
    static inline eng::Event<> baseExit;

    eng::Ref<eng::Object> cameraViewPoint;  // where the camera looks from while the keeper is inside
    eng::Ref<eng::Object> teleportPoint;    // where the keeper is put when sent home
    eng::Ref<eng::Object> startPoint;       // where the keeper is put when the island loads
    eng::Ref<eng::Object> buildingBeeHive;
    eng::Ref<eng::Object> buildingHoneyBagMarket;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void Update() override;
};
