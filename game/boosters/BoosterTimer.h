#pragma once
// The countdown of a booster kind on the HUD: it shows while its kind runs and hides itself when
// the time is over.
#include "data/GameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class BoosterTimer : public eng::Component {
  public:
    BoosterType boosterType = BoosterType::Speed;
    eng::Ref<eng::Text> timeText;
    void Update() override;
};
