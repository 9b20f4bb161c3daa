#pragma once
// On a selling station (the sell market's seller): every honey ball in the Selling state that
// arrives is paid at its grade's price and destroyed. The station subscribes to currencySold.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class HoneySeller : public eng::Component {
  public:
    eng::Event<int32_t, double> currencySold;  // (currency level, gold paid)
    // Each paid ball's gold and the point 3 units above the keeper, where the interface shows
    // the sale (one growing "+ <gold>" while the selling goes on).
    static inline eng::Event<double, eng::vec3> goldPaid;

    void OnTriggerEnter(eng::Collider& other) override;
};
