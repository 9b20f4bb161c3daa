#pragma once
// Keeps a panel whole inside its parent's rectangle: a panel larger than the room is scaled down
// (never up) about its centre, and one that sticks out is moved in. The room is the parent's
// rectangle less `margin` along every edge and less `bottomReserve` at the bottom (where a window
// keeps a slot free, NativeAdSlot.h). The panel's anchors must meet in one point.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

struct FittedRect {
    Rect rect;          // where the panel lands, in the room's units
    float scale = 1.0f;  // applied about the wanted rectangle's centre
};
// The wanted rectangle made to fit the room: scaled down to fit, then moved inside.
FittedRect FitRect(const Rect& want, const Rect& room);

class FitInside : public Component {
  public:
    float margin = 16.0f;        // parent units
    float bottomReserve = 0.0f;  // parent units

    // The room inside the parent's rectangle.
    Rect Room() const;
    void Apply();
    void Awake() override;
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

  private:
    vec2 designedPosition_{0.0f};
};

}  // namespace eng
