#include "ui/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraController.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/SafeArea.h"

namespace {
float HalfTan(float degrees) {
    return std::tan(glm::radians(degrees) / 2.0f);
}
float FromHalfTan(float t) {
    return glm::degrees(2.0f * std::atan(t));
}
}  // namespace

CameraFraming::Frame CameraFraming::For(float width, float height, float bannerPixels) const {
    float areaHeight = std::max(1.0f, height - bannerPixels);
    float aspect = std::max(width, 1.0f) / areaHeight;
    float wanted = std::max(HalfTan(fieldOfView), HalfTan(minHorizontalFieldOfView) / aspect);
    float taken = std::min(wanted, HalfTan(maxFieldOfView));
    Frame f;
    // The area above the strip gets `taken`; the whole screen is that much taller.
    f.fieldOfView = FromHalfTan(taken * height / areaHeight);
    f.distanceScale = wanted / taken;
    // The projection centre moves up by half the strip: a shift of strip / height in clip units;
    // on an upright screen it moves down again, by the keeper's place below the middle.
    float upright = std::clamp((1.0f - aspect) / 0.25f, 0.0f, 1.0f);
    float below = (uprightKeeperHeight - 0.5f) * upright;  // of the play area's height
    f.lensShift = {0.0f, (bannerPixels - 2.0f * below * areaHeight) / std::max(height, 1.0f)};
    return f;
}

void CameraFraming::Start() {
    if (auto* follow = GetComponent<CameraController>()) {
        designedOffset_ = follow->offset;
        haveOffset_ = true;
    }
    LateUpdate();
}

void CameraFraming::LateUpdate() {
    Frame f = For(float(eng::Screen::width), float(eng::Screen::height), eng::SafeArea::BannerPixels());
    if (auto* cam = GetComponent<eng::Camera>()) {
        cam->fieldOfView = f.fieldOfView;
        cam->lensShift = f.lensShift;
    }
    if (auto* follow = GetComponent<CameraController>(); follow && haveOffset_)
        follow->offset = designedOffset_ * f.distanceScale;
}
