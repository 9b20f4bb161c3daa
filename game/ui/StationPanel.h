#pragma once
// A station's panel on the screen, above its station: the panel's canvas sits at a point above
// the station in the world, and each frame the panel is placed with its tail pointing down at
// that point, kept whole inside the safe area (scaled down on a small screen, moved in at the
// edges, the tail sliding along the bottom to keep pointing at the station). Texts are thus
// drawn at the interface's own size whatever the camera distance.
//
// One panel shows at a time: when the keeper stands in two zones at once, the station he
// entered last shows its panel; the other shows again once that one closes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Canvas;
class RectTransform;
}  // namespace eng
class Building;

class StationPanel : public eng::Component {
  public:
    static constexpr float kTailLength = 22.0f;  // canvas units between the point and the panel
    static constexpr float kMargin = 12.0f;
    static constexpr float kHudTop = 190.0f;  // the HUD's rows at the top of the screen

    eng::Ref<Building> building;
    eng::Ref<eng::RectTransform> area;  // the safe-area frame the panel lives in
    eng::Ref<eng::RectTransform> panel;
    eng::Ref<eng::RectTransform> tail;  // under the panel's contents, so it unfolds with them

    void Awake() override;
    void LateUpdate() override;
    // Places the panel for the present screen and camera (LateUpdate does it every frame).
    void Place();
};
