#pragma once
// The weapon's hit volume: follows the weapon part and reports every hittable volume it starts
// touching to the keeper's controller, which hits it if the swing's window is open.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}
class PlayerController;

class AttackCollider : public eng::Component {
  public:
    eng::Ref<PlayerController> playerController;
    eng::Ref<eng::Object> followObject;

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
