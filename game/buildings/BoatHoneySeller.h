#pragma once
// A boat's hold: pays each arriving ball as every honey seller does and counts the honey on board,
// which tells the dock when the boat is full.
#include "buildings/HoneySeller.h"
#include "engine/core/Handle.h"

class SellBoat;

class BoatHoneySeller : public HoneySeller {
  public:
    eng::Ref<SellBoat> sellBoat;

  protected:
    void Received(const HoneyBall& ball) override;
};
