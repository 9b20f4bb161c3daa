#pragma once
// The weapon's hit volume: follows the weapon part and reports every hittable volume it touches to
// the keeper's controller, which hits it if the swing's window is open (once per swing). Touching,
// not only starting to touch: a keeper standing close enough that the volume never leaves a
// flower during the swing would otherwise never hit it.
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
    void OnTriggerStay(eng::Collider& other) override;

  private:
    void Touch(eng::Collider& other);
};
