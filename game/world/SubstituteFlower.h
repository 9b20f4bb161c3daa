#pragma once
// A flower whose look changes for good at its first HP change (a hit, a peck, whatever the sign):
// `startObject` is hidden and `attackedObject` shown. Nothing switches them back, not even the
// flower's respawn, so a meadow shows where the keeper has been. Sits on the flower's object or
// below it; both looks should hang outside the flower's model, which a respawn rebuilds.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}
class Flower;

class SubstituteFlower : public eng::Component {
  public:
    eng::Ref<eng::Object> startObject;     // shown until the first HP change (designer)
    eng::Ref<eng::Object> attackedObject;  // shown from then on (designer)

    // The subscription to the flower's changes is bound to this component and ends with it.
    void Awake() override;

  private:
    void ShowAttacked();
    eng::Ref<Flower> flower_;
};
