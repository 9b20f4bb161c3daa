#pragma once
// Labels and icons that keep facing the way the camera faces.
//   RotateToCamera:   each frame (after gameplay moved the camera) takes the main camera's
//                     orientation, so a world-space label always reads straight on.
//   RotationToCamera: keeps the orientation the main camera had when the object started,
//                     whatever its parents do afterwards.
// Without a main camera both leave the object as it is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RotateToCamera : public eng::Component {
  public:
    void LateUpdate() override;
};

class RotationToCamera : public eng::Component {
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    eng::quat fixedRotation{1, 0, 0, 0};
};
