#pragma once
// Swaps a chest's intact look for its broken one when the chest opens: `deactivatable` is switched
// off and `activatable` on. A chest that opened before this started (a claimed chest at the
// island's start) shows the broken look at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}
class BonusChest;

class ShatteredBox : public eng::Component {
  public:
    eng::Ref<BonusChest> bonusChest;
    eng::Ref<eng::Object> deactivatable;
    eng::Ref<eng::Object> activatable;

    void Start() override;

  private:
    void Shatter();
};
