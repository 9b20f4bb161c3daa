#pragma once
// Marks a placed wild bee. A bee whose id the record lists as tamed on this island is removed when
// the island is created again; -1 means the bee is not remembered and always appears.
#include "engine/core/Component.h"

class Tamable : public eng::Component {
public:
    static constexpr const char* kHeartsTemplate = "TameHearts";  // the burst shown on taming

    int tameID = -1;

    void Start() override;
};
