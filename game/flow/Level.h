#pragma once
// One island. (Placeholder shape until the island code lands: the fields other parts read.)
#include "engine/core/Component.h"

class Level : public eng::Component {
public:
    int difficult = 1;
    int hireBeeLevel = 0;
};
