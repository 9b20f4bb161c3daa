#pragma once
// The home base zone of an island: announces the keeper walking in and out (the game saves on
// entry, the camera eases to the base's view point) and holds the base's fixed points.
//
// Stations are placed by their own code at the island's places; `buildingBeeHive` and
// `buildingHoneyBagMarket` are the base's two stations. While the tuning's noWorldSpaceUIs is set
// their activation zones are switched off every frame: the root's screen panels open in their
// place (ToolBox moves its own zones onto them).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}
class BuildingBeeHive;
class BuildingHoneyBagMarket;

class PlayerBase : public eng::Component {
  public:
    // Raised when the keeper's body walks in; the game manager (save), the camera and the sell arrow answer.
    static inline eng::Event<PlayerBase&> baseEntered;
    // Raised when he walks out; the camera and the sell arrow answer.
    static inline eng::Event<> baseExit;

    eng::Ref<eng::Object> cameraViewPoint;  // where the camera looks from while the keeper is inside
    eng::Ref<eng::Object> teleportPoint;    // where the keeper is put when sent home
    eng::Ref<eng::Object> startPoint;       // where the keeper is put when the island loads
    eng::Ref<BuildingBeeHive> buildingBeeHive;
    eng::Ref<BuildingHoneyBagMarket> buildingHoneyBagMarket;

    // The base of the current island, or null.
    static PlayerBase* Current();
    // Its bee hive (where hired bees appear), or null; and that hive's beesLevel (0 without one).
    static BuildingBeeHive* CurrentHive();
    static int CurrentHiveLevel();

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void Update() override;
};
