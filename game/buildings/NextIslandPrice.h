#pragma once
// What a next-island button reads of the changer it sits under: the price. The changer
// implements it, so the buttons do not include the changer that listens to them. An
// eng::Ref<NextIslandPrice> reads empty once the changer is destroyed.
#include "engine/core/Handle.h"

class NextIslandPrice {
  public:
    virtual ~NextIslandPrice() = default;
    // The changer component's own slot (what an eng::Ref<NextIslandPrice> checks).
    virtual eng::SlotId slotId() const = 0;
    // The price of the next island, fixed for the life of the changer.
    virtual double Cost() const = 0;
};
