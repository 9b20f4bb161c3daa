#pragma once
// Switches a flower's volume on only while the keeper is within the tuning's
// flowerCollidersToggleRadius, so distant flowers cost nothing and are not found by searches.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Collider;
}

class ColliderToggle : public eng::Component {
  public:
    bool isColliderOn() const { return isColliderOn_; }
    float toggleRadius() const { return toggleRadius_; }

    void Start() override;
    void Update() override;

  private:
    eng::Ref<eng::Collider> toggledCollider_;
    bool isColliderOn_ = false;
    float toggleRadius_ = 30;
};
