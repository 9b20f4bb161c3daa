#pragma once
// A small economy scene for station tests: fixed prices, a keeper with a bag of known capacity,
// the game manager, and a plain honey ball template.
#include <memory>

#include "balance/BalanceFormulae.h"
#include "engine/core/Handle.h"
#include "tests/support/TestWorld.h"

class Player;
class HoneyBag;

// A price that is whatever the test says.
class FixedValue : public BalanceFormulae {
  public:
    explicit FixedValue(double v) : value(v) {}
    double GetValue() const override { return value; }
    double value;
};

class EconomyWorld : public testing_support::TestWorld {
  protected:
    void SetUp() override;
    // Sets the four purchase prices and the bag capacity.
    void SetPrices(double hire, double bee, double bag, double weapon);

    std::shared_ptr<FixedValue> hireCost, beeCost, bagCost, weaponCost, capacity;
    eng::Ref<Player> keeper;
    eng::Ref<HoneyBag> bag;
};
