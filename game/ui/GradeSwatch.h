#pragma once
// The legend of a line of the HUD's honey list: its swatch shows the grade's colour with the
// grade's band pattern (balance/GradeLook.h) under the grade's number, as the bag bar's segments
// and the honey in the world show it, so a number in the list reads as the honey it counts.
// Sits on the line beside its CurrencyUI and paints the swatch whenever the line's grade changes.
#include <cstdint>
#include <limits>

#include "engine/core/Component.h"

class GradeSwatch : public eng::Component {
  public:
    void LateUpdate() override;

  private:
    int32_t painted_ = std::numeric_limits<int32_t>::min();  // the grade the swatch shows
};
