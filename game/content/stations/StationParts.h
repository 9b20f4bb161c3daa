#pragma once
// Shared pieces of the stations built in code (base stations, booster pickups, wild hives): the
// palette, labels, the activation zone and the world-space panel that unfolds above a station.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/ModelKit.h"

namespace eng {
class Canvas;
class Image;
class Object;
class Text;
class Transform;
}  // namespace eng
class Building;

namespace stations {

// Palette of the stations and panels.
inline const eng::vec4 kPanel = eng::ModelKit::Rgb(255, 247, 226);
inline const eng::vec4 kInk = eng::ModelKit::Rgb(84, 52, 22);
inline const eng::vec4 kWhite{1.0f};
inline const eng::vec4 kAdBadge = eng::ModelKit::Rgb(230, 60, 140);
inline constexpr float kCanvasScale = 0.0095f;  // metres per panel unit

// A single-line label.
eng::Text& Label(const std::string& name, eng::Transform& parent, const std::string& text, float size,
                 eng::vec2 box, eng::vec2 at, eng::vec4 color = kInk, float outline = 0);

// The trigger zone around a station: the keeper walks up to it from any side.
void AddActivationZone(eng::Object& root, eng::vec3 center, eng::vec3 size);

// A world-space panel at `at` on the station, tilted to face the follow camera; it becomes the
// building's sizable object and canvas. Its contents go under AddContents.
struct Panel {
    eng::Canvas* canvas;
    eng::Image* frame;
};
Panel AddPanel(Building& b, eng::vec3 at, eng::vec2 size, float cornerRadius = 28);

// Contents are scaled as a group: one holder under the panel, listed as scalable.
eng::Transform& AddContents(Building& b, eng::Image& frame);

}  // namespace stations
