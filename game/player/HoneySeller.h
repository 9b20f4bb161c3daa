#pragma once
// On a selling station (the sell market's seller): every honey ball in the Selling state that
// arrives is paid at its grade's price and destroyed. The station subscribes to currencySold.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "flow/FloatingTextAsk.h"

class HoneySeller : public eng::Component {
  public:
    eng::Event<int32_t, double> currencySold;  // (currency level, gold paid)
    // "+ <gold>" above the keeper for each paid ball.
    static inline FloatingTextEvent floatingTextAsked;

    void OnTriggerEnter(eng::Collider& other) override;
};
