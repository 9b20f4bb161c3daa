#pragma once
// On a selling station (the sell market's seller, a boat's hold): every honey ball in the Selling
// state that arrives is paid at its grade's price and destroyed. The station subscribes to
// currencySold.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class HoneyBall;

class HoneySeller : public eng::Component {
  public:
    eng::Event<int32_t, double> currencySold;  // (currency level, gold paid)
    // Each paid ball's gold and the point 3 units above the keeper, where the interface shows
    // the sale (one growing "+ <gold>" while the selling goes on).
    // Raised by Pay for each ball sold; the UI manager (floating gold) and the coin flight answer.
    static inline eng::Event<double, eng::vec3> goldPaid;

    // The one conversion of sold honey into gold, for every seller and for a ball that lost its
    // seller on the way: the ball goes Loose (so it is never paid twice), its value is paid at
    // its grade's price into the record, and the gold is returned. The ball is left to the caller.
    static double Pay(HoneyBall& ball);

    void OnTriggerEnter(eng::Collider& other) override;

  protected:
    // After a ball was paid here and before it is destroyed (a boat counts what it took on).
    virtual void Received(const HoneyBall& ball) {}
};
