#pragma once
// The base's hiring station: shows how many bees the player owns and the bee power level, and
// gives the place where hired bees appear. Its level is the current island's hire level.
#include "buildings/Building.h"

namespace eng {
class Text;
}

class BuildingBeeHive : public Building {
  public:
    eng::Ref<eng::Text> beesCountTextUI;         // bees owned
    eng::Ref<eng::Text> beesUpgradeLevelTextUI;  // bee power level
    eng::Ref<eng::Object> beeSpawnPoint;         // where hired bees appear
    int beesLevel = 0;                           // level of the bees hired here

    void Start() override;
    void Update() override;
    // The hive of the current island's base: PlayerBase::CurrentHive().
};
