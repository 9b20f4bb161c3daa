#pragma once
// The base's bag and weapon station: shows the bag's capacity and the keeper's damage (x100).
#include "buildings/Building.h"

namespace eng {
class Text;
}

class BuildingHoneyBagMarket : public Building {
  public:
    eng::Ref<eng::Text> currentEffiencyTextUI;  // keeper damage x 100, short form
    eng::Ref<eng::Text> currentCapacityTextUI;  // bag capacity, short form

    void Update() override;
};
