#pragma once
// Draws a coloured outline of `width` screen pixels around every renderer on this object and its
// children (a broken-off flower piece gets one so the player sees what came loose).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Outline : public Component {
  public:
    vec4 color{1.0f, 0.92f, 0.02f, 0.56f};
    float width = 3.6f;  // pixels at a 720-pixel-high screen; scales with the screen height

    Outline();
    Outline(vec4 c, float w) : Outline() {
        color = c;
        width = w;
    }
    ~Outline() override;
    // Every outline alive (the view walks this; check isActiveAndEnabled).
    static const std::vector<Outline*>& All();
};

}  // namespace eng
