#pragma once
// Easing curves: map the linear progress t in [0, 1] of one loop to the eased progress. Every curve
// starts at 0 and ends at 1; Back and Elastic overshoot in between. OutQuad is what a tween uses
// when nobody sets an ease (kDefaultEase).
namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

// The same direction of easing without going past the end: Back, Elastic and Bounce become the
// Quad curve of their kind (In, Out, InOut); every other curve is returned as it is.
Ease Calmed(Ease ease);

}  // namespace eng
