/*
 * Sets world orientation late in the frame, either tracking the camera or holding a rotation
 * captured once.
 */
#include "ui/motion/CameraFacing.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void RotateToCamera::LateUpdate() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    eng::quat q = cam->transform().rotation();
    eng::Transform& t = transform();
    // Aims along the camera's forward, not at the camera, so labels stay parallel to the screen.
    t.LookAt(t.position() + q * eng::kForward, q * eng::kUp);
}

void RotationToCamera::Start() {
    eng::Camera* cam = eng::Camera::main();
    fixedRotation = cam ? cam->transform().rotation() : transform().rotation();
}

void RotationToCamera::LateUpdate() {
    eng::Transform& t = transform();
    if (t.rotation() != fixedRotation) t.SetRotation(fixedRotation);
}
