#pragma once
// An element that placed panels keep clear of: the HUD's counters, its buttons and the booster
// column mark themselves, and a panel that is placed on the screen each frame (a station's panel)
// looks for a place that covers none of them. What counts is what the element shows: the screen
// rectangles of its visible graphics and those of its active children, so a column that grows
// (honey rows, boosters that come and go) reserves what it holds now.
//
// An element that `yields` is not needed while such a panel is up (the booster column while the
// keeper shops): where a panel finds no room clear of it, the panel may take its place, and the
// element makes way (drawn at scale 0, its components still running) for as long as the panel
// keeps asking, each frame (MakeWay).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class KeepClear : public Component {
  public:
    bool yields = false;

    struct Reserved {
        Rect rect;  // screen pixels, origin top-left
        KeepClear* element;
    };
    // One screen rectangle per active KeepClear element that shows something, into `out`
    // (cleared first; its storage is kept, so a caller that keeps the vector allocates nothing
    // from frame to frame).
    static void ScreenRects(std::vector<Reserved>& out);
    // Asks a yielding element to make way this frame and the next.
    void MakeWay();
    bool makingWay() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    int64_t wayFrame_ = -10;
    bool hidden_ = false;
};

}  // namespace eng
