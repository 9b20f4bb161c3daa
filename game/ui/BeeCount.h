#pragma once
// The HUD's bee count: how many bees the keeper owns, read from the record every frame as the
// other HUD elements do.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class BeeCount : public eng::Component {
  public:
    eng::Ref<eng::Text> textUI;
    static int Count();
    void Update() override;
};
