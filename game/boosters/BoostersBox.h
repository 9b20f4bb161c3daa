#pragma once
// The HUD box of the boosters: per kind its count, countdown and use button. A kind's section
// stays hidden until the player first receives a booster of that kind (the kind's "picked"
// preference set to 1, BoosterKeys.h) and stays visible afterwards.
#include "boosters/BoosterTimer.h"
#include "boosters/UseBoosterButton.h"
#include "data/GameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

class BoostersBox : public eng::Component {
  public:
    eng::Ref<eng::Object> contentSpeedBooster, contentAttackBooster;
    eng::Ref<eng::Text> speedBoostersCountText, attackBoostersCountText;
    eng::Ref<BoosterTimer> speedTimer, attackTimer;
    eng::Ref<UseBoosterButton> speedButton, attackButton;

    void Start() override;
    void CheckBoostersCount();

  private:
    void ShowTimer(BoosterType type);
    void MarkPicked(BoosterType type);
};
