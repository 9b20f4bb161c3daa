#pragma once
// The HUD's island pill: the current island's name as its sign in the base writes it, read from
// the record every frame, so an island change shows at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class IslandName : public eng::Component {
  public:
    eng::Ref<eng::Text> textUI;
    void Update() override;
};
