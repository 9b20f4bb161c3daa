#pragma once
// Shared pieces of the stations built in code (base stations, booster pickups, wild hives): the
// palette, labels, the activation zone and the world-space panel that unfolds above a station.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/Graphic.h"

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
inline const eng::vec4 kGrey = eng::ModelKit::Rgb(150, 150, 150);
inline const eng::vec4 kGold = eng::ModelKit::Rgb(255, 196, 40);
inline constexpr float kCanvasScale = 0.0095f;  // metres per unit of a world-space sign
inline constexpr int kPanelSortingOrder = 12;     // over the HUD (10), under windows (20)

// A single-line label.
eng::Text& Label(const std::string& name, eng::Transform& parent, const std::string& text, float size,
                 eng::vec2 box, eng::vec2 at, eng::vec4 color = kInk, float outline = 0);
// A label in the player's language: the table text of `key` (balance/Strings.h), written again
// when the language changes. Captions and names of the stations are keys.
eng::Text& Words(const std::string& name, eng::Transform& parent, const std::string& key, float size,
                 eng::vec2 box, eng::vec2 at, eng::vec4 color = kInk, float outline = 0);

// The trigger zone around a station: the keeper walks up to it from any side.
void AddActivationZone(eng::Object& root, eng::vec3 center, eng::vec3 size);

// The sign over a station that says what it is: its icon and name on a plate that faces the
// camera, at `at` on the station, sized to read from the follow camera's distance. `key` names
// the name in the string tables.
void AddSign(eng::Object& station, const std::string& icon, const std::string& key, eng::vec3 at);

// A panel shown on the screen above the point `at` on the station (ui/StationPanel.h); it
// becomes the building's sizable object and canvas. Its contents go under AddContents.
struct Panel {
    eng::Canvas* canvas;
    eng::Image* frame;
};
Panel AddPanel(Building& b, eng::vec3 at, eng::vec2 size, float cornerRadius = 28);

// Contents are scaled as a group: one holder under the panel, listed as scalable.
eng::Transform& AddContents(Building& b, eng::Image& frame);

// One purchase button: coloured body, caption (a key of the string tables), price with a coin, the advertisement badge and
// the press bump; its price text is returned through `price`. AddPurchaseButton puts the
// purchase class on it, which shows its price there.
eng::Object& AddPurchaseButtonLook(eng::Transform& parent, const std::string& name, const std::string& caption,
                                   eng::vec2 at, eng::vec4 color, eng::Text*& price);
template <class ButtonT>
ButtonT& AddPurchaseButton(eng::Transform& parent, const std::string& name, const std::string& caption,
                           eng::vec2 at, eng::vec4 color) {
    eng::Text* price = nullptr;
    auto& b = AddPurchaseButtonLook(parent, name, caption, at, color, price).AddComponent<ButtonT>();
    b.textUI = price;
    return b;
}

}  // namespace stations
