#pragma once
// The island changer: its panel offers the way to the next island for `cost`, payable in gold
// (NextLevelButton) or in honey of any grade (NextLevelButtonHoney). The price is read once at
// start and stays fixed for the life of the island. When either button is paid, the changer
// folds its panel and reports the change; the game manager does the move.
#include "buildings/Building.h"
#include "buildings/NextIslandPrice.h"
#include "core/PlatformAsks.h"

class BuildingLevelChanger : public Building, public NextIslandPrice {
  public:
    double cost = 0;  // price of the next island

    // Raised by Completed; the platform cues send it.
    static inline ReportEvent reported;  // "NextLevel", the island number, "0"

    void Start() override;

    // NextIslandPrice
    eng::SlotId slotId() const override { return Component::slotId(); }
    double Cost() const override { return cost; }

  private:
    void Completed();
};
