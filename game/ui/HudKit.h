#pragma once
// The interface kit the HUD is made of, one look for every screen element: dark rounded plates
// (pills), the game's icons (ui/Icons.h), bold outlined numbers that shrink to fit their box, round
// icon buttons with the press bump, and the bag bar that shows "current / capacity" inside it.
// Every builder makes plain engine elements under `parent`; the HUD templates wire the game's
// HUD components onto them.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/Graphic.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace hud {

inline const eng::vec4 kPlate{0.10f, 0.07f, 0.03f, 0.6f};
inline const eng::vec4 kInk = eng::ModelKit::Rgb(52, 32, 18);
inline const eng::vec4 kWhite{1.0f};
inline const eng::vec4 kFull = eng::ModelKit::Rgb(255, 84, 64);
inline const eng::vec4 kHoneyFill = eng::ModelKit::Rgb(255, 175, 35);

// Puts the element's pivot and anchors at a corner or edge point of its parent ({0, 1} top left).
void Pin(eng::RectTransform& r, eng::vec2 point);
// A rounded plate that lets presses through; a pill when the radius is half the height.
eng::Image& Plate(eng::Transform& parent, const std::string& name, eng::vec2 size, eng::vec2 at,
                  eng::vec4 color = kPlate, float radius = -1);
eng::Image& Icon(eng::Transform& parent, const std::string& sprite, float size, eng::vec2 at);
// A bold outlined number or caption; shrinks to fit its box down to 60% of its size.
eng::Text& Number(eng::Transform& parent, const std::string& name, const std::string& text, float size,
                  eng::vec2 box, eng::vec2 at, eng::TextAnchor align = eng::TextAnchor::MiddleCenter);

// A pill with an icon standing over its left end and a number after it.
struct Counter {
    eng::Image* plate;
    eng::Text* value;
};
Counter IconCounter(eng::Transform& parent, const std::string& name, const std::string& sprite, eng::vec2 size,
                    eng::vec2 at);

// A round button with an icon in it and the press bump.
eng::Button& IconButton(eng::Transform& parent, const std::string& name, const std::string& sprite, float size,
                        eng::vec2 at, eng::vec4 color = kPlate);

// The bag: a pill with the honey icon, a track whose fill grows to the right, "current / capacity"
// inside the track and a pulsing "full" word (hud.full) over it. The track is a vertical element turned on
// its side, so the bag bar's own rule (its height is the fill) draws a horizontal bar.
struct BagBar {
    eng::Image* plate;
    eng::RectTransform* track;  // full length = its height
    eng::RectTransform* fill;   // the part that grows, segments stack inside it
    eng::Text* current;
    eng::Text* capacity;
    eng::Text* full;
};
BagBar BagBarPlate(eng::Transform& parent, const std::string& name, eng::vec2 size, eng::vec2 at);

}  // namespace hud
