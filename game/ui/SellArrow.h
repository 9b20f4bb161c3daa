#pragma once
// A full bag shows the way: while the bag is full and the keeper is out of his base, an arrow
// beside him on the screen points towards the sell market and bobs. It hides once he is in the
// base (where the market's own panel takes over) or the bag has room again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class RectTransform;
}
class BuildingSellMarket;

class SellArrow : public eng::Component {
  public:
    static constexpr float kDistance = 120.0f;  // canvas units from the keeper
    eng::Ref<eng::RectTransform> arrow;
    eng::Ref<eng::RectTransform> layer;  // the element the arrow lives in

    // Whether the arrow should show now.
    bool Wanted() const;
    void Awake() override;
    void LateUpdate() override;

  private:
    bool inBase_ = false;
    eng::Ref<BuildingSellMarket> market_;
    float time_ = 0;
};
