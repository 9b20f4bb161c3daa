/*
 * Rotation and interpolation helpers on top of GLM. Euler and EulerAngles share one order, yaw *
 * pitch * roll, so the matrix entries read by one follow from the product built by the other.
 * RotateTowards measures the gap with Angle and then interpolates by the matching fraction.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace eng {

quat Euler(vec3 d) {
    vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

vec3 EulerAngles(quat q) {
    // Decompose q = Ry * Rx * Rz.
    mat4 m = glm::mat4_cast(glm::normalize(q));
    // The third column of Ry * Rx * Rz is the rotated forward, whose y is -sin(pitch). Rounding
    // can push it just past 1, where asin would give NaN, hence the clamp.
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 or -90 degrees yaw and roll turn about the same axis, so roll is set
        // to 0 and yaw carries both.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    vec3 deg = glm::degrees(vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        if (deg[i] < 0) deg[i] += 360.0f;
    }
    return deg;
}

quat LookRotation(vec3 forward, vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return Identity();
    vec3 f = glm::normalize(forward);
    vec3 r = glm::cross(up, f);
    // An up parallel to forward gives no right vector, so another axis stands in.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
    r = glm::normalize(r);
    vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(quat a, quat b) {
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

quat Slerp(quat from, quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::slerp(from, to, t));
}

quat RotateTowards(quat from, quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= 1e-4f) return to;
    // 90 degrees apart with a limit of 30 gives t = 1/3.
    float t = std::min(1.0f, maxDegrees / angle);
    return glm::slerp(from, to, t);
}

vec3 MoveTowards(vec3 c, vec3 t, float maxDelta) {
    vec3 d = t - c;
    float len = glm::length(d);
    if (len <= maxDelta || len < 1e-9f) return t;
    return c + d / len * maxDelta;
}

float MoveTowards(float c, float t, float maxDelta) {
    if (std::abs(t - c) <= maxDelta) return t;
    return c + (t > c ? maxDelta : -maxDelta);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace eng
