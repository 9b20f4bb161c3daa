#pragma once
// The place a window keeps free for the host's native advertisement. A window that asks the host
// for a native placement lays out its own buttons around this element; the host draws the
// placement inside the rectangle of the slot that is showing (the last one enabled), and draws
// none while no slot shows, so a native placement never lands on a button.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class NativeAdSlot : public Component {
  public:
    // The showing slot's rectangle in screen pixels (origin top-left); false when none shows.
    static bool Current(Rect& screenPixels);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
