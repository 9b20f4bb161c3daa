#pragma once
// Frames the keeper and his surroundings on any screen shape. The designed view (a vertical field
// of `fieldOfView` degrees) is kept on wide screens; a narrower screen (a phone held upright)
// widens the view until it takes in at least `minHorizontalFieldOfView` degrees across, up to
// `maxFieldOfView` vertically, and pulls the follow camera back for the rest, so the keeper keeps
// the same room around him instead of a narrow strip. The picture is centred on the part of the
// screen above the banner strip (SafeArea.h): on a wide screen the keeper stands in the middle of
// what the player sees; on an upright one the picture aims inland, the keeper lower down
// (`uprightKeeperHeight` of the play area from its top) with more land behind him and less of
// the sea in front.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CameraController;

class CameraFraming : public eng::Component {
  public:
    float fieldOfView = 45.0f;
    float minHorizontalFieldOfView = 60.0f;
    float maxFieldOfView = 62.0f;
    // Where the keeper stands on an upright screen (0 the top of the play area, 1 its bottom);
    // screens between upright (3:4 and narrower) and square blend towards the middle.
    float uprightKeeperHeight = 0.58f;

    struct Frame {
        float fieldOfView;       // vertical, over the whole screen
        float distanceScale;     // of the follow camera's offset
        eng::vec2 lensShift;     // Camera::lensShift
    };
    // The frame for a screen of that size with a banner strip of that height (pixels).
    Frame For(float width, float height, float bannerPixels) const;

    void Start() override;
    void LateUpdate() override;

  private:
    eng::vec3 designedOffset_{0.0f};
    bool haveOffset_ = false;
};
