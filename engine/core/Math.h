#pragma once
// Math conventions of the whole engine: a left-handed world, X right, Y up, Z forward (what the
// view's projection assumes). Angles given to the helpers are in degrees; a positive yaw turns
// forward toward right (clockwise seen from above).
#define GLM_FORCE_DEPTH_ZERO_TO_ONE_OFF
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace eng {

using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;
using mat4 = glm::mat4;

inline constexpr vec3 kForward{0, 0, 1};
inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kRight{1, 0, 0};

inline quat Identity() { return quat(1, 0, 0, 0); }

// Rotation from Euler angles in degrees, applied roll (Z), then pitch (X), then yaw (Y).
quat Euler(vec3 degrees);
inline quat Euler(float x, float y, float z) { return Euler(vec3(x, y, z)); }
// Euler angles in degrees (each in [0, 360)) of a rotation, inverse of Euler.
vec3 EulerAngles(quat q);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
quat LookRotation(vec3 forward, vec3 up = kUp);
// Rotation by at most maxDegrees from `from` toward `to`.
quat RotateTowards(quat from, quat to, float maxDegrees);
// Turns part of the way from `from` to `to` (t clamped to [0, 1]) by the shorter arc: q and -q are
// the same rotation, and interpolating towards the far one of the two swings the long way round.
quat Slerp(quat from, quat to, float t);
float Angle(quat a, quat b);  // degrees
vec3 MoveTowards(vec3 current, vec3 target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
float Clamp01(float v);
float InverseLerp(float a, float b, float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]

}  // namespace eng
