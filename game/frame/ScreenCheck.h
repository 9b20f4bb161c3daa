#pragma once
// The screen check of the running game scene: what the player sees holds, at whatever screen size
// the game runs (eng::Screen), read from the interface trees, the camera and the font's metrics.
// For tests, the autoplay bot and developer runs (`meadowhive --check`, app/WorldCheckRun.h); call
// it between frames, like the world check (frame/WorldCheck.h). It returns the first failure,
// naming the element by its object path and the rule it broke.
//
// The rules, in the order it looks:
//   text, overlap, reach, safe   the interface's own (engine/ui/ScreenCheck.h)
//   keeper   the keeper stands inside the middle of the play area (kKeeperMiddle of the safe
//            area's width and height about its centre), and no opaque element other than an open
//            modal window covers him
//   station  an open station panel does not cover its own station
// Layouts in motion (a tween towards a new rest) wait until they settle; so does the keeper's
// rule while the screen fades, the camera frames the base or a modal window owns the screen.
#include "engine/core/WorldCheck.h"
#include "engine/ui/ScreenCheck.h"

inline constexpr float kKeeperMiddle = 0.6f;

// The first failure.
eng::CheckResult CheckScreen(const eng::TextFitFault& fit);
// Every failure, each handed to `faults` as found, until it returns false.
void CheckScreen(const eng::TextFitFault& fit, const eng::ScreenFaults& faults);
