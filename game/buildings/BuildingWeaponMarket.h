#pragma once
#include "buildings/Building.h"

namespace eng {
class Text;
}

// A station that only shows the keeper's damage; its panel is switched, never animated.
class BuildingWeaponMarket : public Building {
  public:
    eng::Ref<eng::Text> currentEffiencyTextUI;

    void Update() override;
};
