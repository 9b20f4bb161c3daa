/*
 * Finds the main camera and converts between world and screen. Both conversions use the same
 * projection times view, so a lens shift affects drawing and picking alike. Clip space is
 * left-handed with depth from -1 to 1.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Registry.h"

namespace eng {

Camera::Camera() {
    Registry<Camera>::Add(this);
}
Camera::~Camera() {
    Registry<Camera>::Remove(this);
}

Camera* Camera::main() {
    // Asked for many times a frame (view, canvases, gameplay): a short list, not a world search.
    for (Camera* c : Registry<Camera>::List())
        if (c->isMain && c->enabled() && !c->IsDestroyed() && c->object().activeInHierarchy()) return c;
    return nullptr;
}

mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    vec3 p = t.position();
    return glm::lookAtLH(p, p + t.forward(), t.up());
}

mat4 Camera::projectionMatrix(float aspect) const {
    mat4 p = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    if (lensShift == vec2(0.0f)) return p;
    // A shift in clip space: x' = x + shift * w, which is the projection centre moving.
    mat4 shift(1.0f);
    // The fourth column is multiplied by w, so after the divide the offset is the same at every
    // depth.
    shift[3] = vec4(lensShift, 0.0f, 1.0f);
    return shift * p;
}

// NDC has y up and the screen has y down, hence the flip: NDC (0, 0) on a 1920 x 1080 screen gives
// (960, 540). A negative z means the point is behind the camera.
vec3 Camera::WorldToScreenPoint(vec3 world) const {
    float w = float(Screen::width), h = float(Screen::height);
    vec4 clip = projectionMatrix(w / h) * viewMatrix() * vec4(world, 1.0f);
    float depth = glm::dot(world - transform().position(), transform().forward());
    // A point level with the camera has no screen position; only its depth is meaningful.
    if (std::abs(clip.w) < 1e-6f) return vec3(0, 0, depth);
    vec3 ndc = vec3(clip) / clip.w;
    return vec3((ndc.x * 0.5f + 0.5f) * w, (1.0f - (ndc.y * 0.5f + 0.5f)) * h, depth);
}

// Unprojects the pixel on the near and far planes, so the ray starts on the near plane, not at the
// camera.
Ray Camera::ScreenPointToRay(vec2 s) const {
    float w = float(Screen::width), h = float(Screen::height);
    vec2 ndc(s.x / w * 2.0f - 1.0f, 1.0f - s.y / h * 2.0f);
    mat4 inv = glm::inverse(projectionMatrix(w / h) * viewMatrix());
    vec4 a = inv * vec4(ndc, -1.0f, 1.0f);
    vec4 b = inv * vec4(ndc, 1.0f, 1.0f);
    vec3 pa = vec3(a) / a.w, pb = vec3(b) / b.w;
    return {pa, glm::normalize(pb - pa)};
}

}  // namespace eng
