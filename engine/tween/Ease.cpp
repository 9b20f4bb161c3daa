/*
 * Computes the easing curves and maps the lively ones to calmer ones. Evaluate settles both ends
 * itself, then picks a formula by curve. The power, elastic and bounce families share helpers,
 * with their In and InOut forms mostly made by mirroring and halving the Out form.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of the Back curves (about 10 %)
// InOutBack halves each half's height and so its overshoot; the larger constant brings that back
// to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;  // of one loop

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d; the later ones
// dip to 0.75, 0.9375 and 0.984375 before touching 1 again.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula would end about 0.0005 above 1, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // A quarter period of shift starts the sine at -1, which cancels the + 1 at t = 0.
    constexpr float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
// In, Out and InOut forms of t^n.
float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1 - Pow(1 - t, n);
}
float InOutPow(float t, int n) {
    // Each half is the In curve at double speed and half height, the second one mirrored: for n =
    // 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? Pow(2 * t, n) / 2 : 1 - Pow(-2 * t + 2, n) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes the ends exact, as InExpo alone would give about 0.001 at 0, and holds progress
    // outside the range at the nearer end.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            // Both halves give 0.5 at the middle, so the curve has no jump there.
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
            // In is Out played backwards and upside down; InBounce does the same.
            return 1 - OutElastic(1 - t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2;
        case Ease::InBack:
            // The squared term wins early on, so the curve first dips below 0: t = 0.25 gives
            // about -0.064.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which puts the overshoot above 1 shortly before the end.
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            // Shifts the second half to run from -1 to 0, mirroring the first.
            u -= 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, since each named curve returns above.
    return t;
}

// Bounce stays between 0 and 1 but runs backwards between its hits, so it is replaced along with
// the curves that overshoot.
Ease Calmed(Ease ease) {
    switch (ease) {
        case Ease::InElastic:
        case Ease::InBack:
        case Ease::InBounce:
            return Ease::InQuad;
        case Ease::OutElastic:
        case Ease::OutBack:
        case Ease::OutBounce:
            return Ease::OutQuad;
        case Ease::InOutElastic:
        case Ease::InOutBack:
        case Ease::InOutBounce:
            return Ease::InOutQuad;
        default:
            return ease;
    }
}

}  // namespace eng
