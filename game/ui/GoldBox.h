#pragma once
// The HUD's gold counter: counts toward the record's gold, closing about three times its remaining
// distance per second, so every change counts up or down smoothly (a fresh scene counts up from 0).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class GoldBox : public eng::Component {
  public:
    eng::Ref<eng::Text> textUI;
    double currentValue = 0;  // the value shown

    void Update() override;
};
