#pragma once
// On the keeper, on the object of his collector volume: honey balls flying into him are taken
// here and announced; the game manager credits their honey (gold for a negative grade).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class HoneyCollector : public eng::Component {
  public:
    // Raised for each ball taken in; the game manager answers (bag or gold), the bag too.
    static inline eng::Event<int32_t, double> honeyCollected;  // (currency level, value)

    void OnTriggerEnter(eng::Collider& other) override { Collect(other); }
    void OnTriggerStay(eng::Collider& other) override { Collect(other); }

  private:
    void Collect(eng::Collider& other);
};
