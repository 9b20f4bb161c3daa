#pragma once
// A station's panel on the screen, next to its station: the panel's canvas sits at a point above
// the station in the world, and each frame the panel is placed where it keeps the station, the
// keeper and the HUD (every eng::KeepClear element) in sight: above the station, to its left, to
// its right or below it, whichever covers least of them once fitted inside the safe area (scaled
// down on a small screen, moved in at the edges). Where a small screen leaves no room clear of
// the HUD, the panel takes the place of the HUD parts that yield (eng::KeepClear), which make way
// while it is up. Its tail points at the station from the side that faces it. A side, once taken, is kept until another is clearly better, so a panel does not
// jump from side to side as the camera moves. Texts are drawn at the interface's own size
// whatever the camera distance.
//
// The panel unfolds as one piece: the station's own two stages (the frame grows, then its
// contents, Building::Open) keep their timing and flags, but what the player sees is the whole
// panel, contents and all, growing from its tail over both stages, and folding back the same way.
//
// One panel shows at a time: when the keeper stands in two zones at once, the station he
// entered last shows its panel; the other shows again once that one closes. The placer shows and
// hides the panel's area; the canvas is the station's own to switch (a used wild hive switches it
// off for good).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/RectTransform.h"

namespace eng {
class Canvas;
}  // namespace eng
class Building;

class StationPanel : public eng::Component {
  public:
    static constexpr float kTailLength = 22.0f;  // canvas units between the point and the panel
    static constexpr float kMargin = 12.0f;

    enum class Side { Above, Left, Right, Below };

    eng::Ref<Building> building;
    eng::Ref<eng::RectTransform> area;  // the safe-area frame the panel lives in
    eng::Ref<eng::RectTransform> panel;
    eng::Ref<eng::RectTransform> tail;  // under the panel's contents, so it unfolds with them

    void Awake() override;
    void LateUpdate() override;
    // Places the panel for the present screen and camera (LateUpdate does it every frame).
    void Place();
    Side side() const { return side_; }

  private:
    // How far the panel has unfolded, 0 folded to 1 open, over the station's two stages.
    void Unfold(float& unfold);

    Side side_ = Side::Above;
    float unfold_ = 0;
    std::vector<eng::KeepClear::Reserved> keepClear_;  // scratch, kept between frames
};
