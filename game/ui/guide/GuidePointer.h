#pragma once
// The guide's arrow: it points at a hint's target, a place in the world or an element of the
// interface, and bobs so the eye finds it.
//
// - A place in the world on screen gets the arrow over it pointing down at it. Off screen (or
//   behind the camera) it gets the arrow at the edge of the safe area on the way to it, pointing
//   there, when the hint asks for that (`edge`); otherwise none. The strip of `bottomReserve` at
//   the bottom counts as off screen, so the arrow never lies on the hint card.
// - An interface element gets the arrow beside its right edge pointing at it.
// The arrow lets every touch through, and it is placed anew every frame from the camera, so it
// follows a moving target and a moving camera.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
}

class GuidePointer : public eng::Component {
  public:
    static constexpr float kBob = 12.0f;         // canvas units up and down
    static constexpr float kEdgeMargin = 70.0f;  // canvas units from the safe area's edge
    static constexpr float kAbove = 20.0f;       // canvas units from the point to the arrow's tip

    eng::Ref<eng::RectTransform> arrow;  // an icon that points up
    eng::Ref<eng::RectTransform> layer;  // the safe area the arrow lives in
    float bottomReserve = 0;             // canvas units at the layer's bottom kept clear (the hint card)

    // Each frame, one of these or Hide(); false when there was nothing to point at.
    bool PointAt(eng::vec3 world, bool edge);
    bool PointAt(const eng::RectTransform& element);
    void Hide();
    bool showing() const;

    void Update() override;

  private:
    void Place(eng::vec2 tip, eng::vec2 direction);
    float time_ = 0;
};
