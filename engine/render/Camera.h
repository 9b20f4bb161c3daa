#pragma once
// A camera: where the view draws from and how screen points map to the world. Lives on an Object;
// its transform gives the pose (looking along its forward). The first enabled Camera marked main
// is the one the view draws with and world-space canvases use as event camera by default.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct Ray {
    vec3 origin{0.0f};
    vec3 direction{0, 0, 1};
};

class Camera : public Component {
  public:
    float fieldOfView = 50.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    vec4 backgroundColor{0.45f, 0.75f, 0.95f, 1.0f};
    bool isMain = true;
    // Moves the picture on the screen without turning the camera, in fractions of the half
    // screen (y up): 0.1 puts the point the camera looks at a twentieth of the height above the
    // centre. Lets a view centre on the part of the screen a banner leaves free.
    vec2 lensShift{0.0f};

    Camera();
    ~Camera() override;
    // The first camera (creation order) that is marked main, enabled and on an active object.
    static Camera* main();

    mat4 viewMatrix() const;
    mat4 projectionMatrix(float aspect) const;
    // Screen pixels (origin top-left, Screen::width x Screen::height).
    vec3 WorldToScreenPoint(vec3 world) const;  // z = distance along forward
    Ray ScreenPointToRay(vec2 screen) const;
};

}  // namespace eng
