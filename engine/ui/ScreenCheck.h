#pragma once
// The engine's half of the screen check: what the player sees holds, read from the interface
// trees as the view would draw them this frame. For tests, the autoplay bot and developer runs
// (`--check`), between frames, beside the world check (engine/core/WorldCheck.h). The game adds
// its own half (game/frame/ScreenCheck.h). It stops at the first failure and names the element
// by its object path and the rule it broke:
//
//   text      every visible text fits its box at its real raster size (the fit is measured by the
//             caller, who has the font: engine/view/TextFitCheck.h)
//   overlap   no two visible elements of different groups (engine/ui/ScreenRole.h) overlap on the
//             screen, unless one of them is in an open modal window
//   reach     a tap at the centre of every visible button reaches that button
//   safe      every visible element lies inside the safe area (SafeArea.h)
//
// The check looks at layouts at rest: an element moving, growing or fading under a tween (a
// panel unfolding, a window popping up) is between two layouts and is left out until it settles.
// Elements of world-space canvases (signs in the world) are held to the text rule only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/WorldCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRole.h"

namespace eng {

class Graphic;
class Object;
class Text;

// Empty when `t` fits its box at the size the view draws it, else how it does not.
using TextFitFault = std::function<std::string(const Text& t)>;

// One graphic the player sees now.
struct ScreenElement {
    Graphic* graphic = nullptr;
    Rect screen;                  // its screen rectangle: pixels, origin top-left, y down
    const Object* group = nullptr;  // the element heading its group
    ScreenRole::Kind role = ScreenRole::Kind::Group;  // Modal when inside an open modal window
    const Object* modal = nullptr;  // the modal window it is in
    bool world = false;  // on a world-space canvas
    bool opaque = false;  // an image the player cannot see through (alpha at least kOpaqueAlpha)
};
inline constexpr float kOpaqueAlpha = 0.5f;

// Whether an object is on its way between two layouts (the caller knows the tweens: the game
// passes Tween::SettlingTargets).
using Settling = std::function<bool(const Object& o)>;
// The visible graphics of every root canvas, in draw order, leaving out those under a settling
// object. Visible: active, enabled, not transparent, with an area on the screen (world-space
// canvases: in front of the camera).
std::vector<ScreenElement> VisibleScreenElements(const Settling& settling);
// The open modal window the player sees (the topmost), or null.
const Object* OpenModal(const std::vector<ScreenElement>& elements);

// A failure of the screen check: "screen check failed: <path>: <rule>: <what>".
CheckResult ScreenFail(const Object& o, const std::string& rule, const std::string& what);

// Takes each failure as it is found; returns false to stop the check there.
using ScreenFaults = std::function<bool(const CheckResult& failure)>;
// The four rules above, in that order. False when `faults` stopped it.
bool CheckScreenLayout(const std::vector<ScreenElement>& elements, const TextFitFault& fit,
                       const ScreenFaults& faults);

}  // namespace eng
