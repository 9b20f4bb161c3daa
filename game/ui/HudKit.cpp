/*
 * Builds HUD pieces from engine images, texts and buttons, the larger from the smaller: a counter
 * is a plate with an icon and a number, and the bag bar adds a track and its fill. In these
 * composed pieces, icon and text sizes follow the height passed in. The caller gets references or
 * pointers to the parts it has to drive.
 */
#include "ui/HudKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "ui/Icons.h"
#include "ui/LocalizedText.h"
#include "ui/motion/ButtonClick.h"
#include "ui/motion/Pulse.h"

namespace hud {

using eng::vec2;
using eng::vec4;

// With anchors and pivot on one point, the element's offset runs from that point of the parent to
// the same point of itself.
void Pin(eng::RectTransform& r, vec2 point) {
    r.SetAnchors(point, point);
    r.pivot = point;
}

eng::Image& Plate(eng::Transform& parent, const std::string& name, vec2 size, vec2 at, vec4 color,
                  float radius) {
    eng::Image& plate = eng::ui::CreateImage(name, parent, size, at, color);
    // A negative radius asks for a pill: a plate 40 high gets corners of 20.
    plate.cornerRadius = radius >= 0 ? radius : size.y / 2;
    plate.raycastTarget = false;
    return plate;
}

eng::Image& Icon(eng::Transform& parent, const std::string& sprite, float size, vec2 at) {
    RegisterIcons();
    eng::Image& icon = eng::ui::CreateImage("Icon", parent, {size, size}, at);
    icon.spriteName = sprite;
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

eng::Text& Number(eng::Transform& parent, const std::string& name, const std::string& text, float size,
                  vec2 box, vec2 at, eng::TextAnchor align) {
    eng::Text& t = eng::ui::CreateText(name, parent, text, size, box, at);
    t.alignment = align;
    t.color = kWhite;
    t.outlineColor = kInk;
    t.outlineWidth = size > 28 ? 3.0f : 2.0f;
    t.wrap = false;
    t.minFontSize = size * 0.6f;
    return t;
}

Counter IconCounter(eng::Transform& parent, const std::string& name, const std::string& sprite, vec2 size,
                    vec2 at) {
    eng::Image& plate = Plate(parent, name, size, at);
    float h = size.y;
    // On a plate of 200 by 40 the icon is 46 wide around -82, 5 past the left edge; the value's
    // box spans -56 to 96, clear of the icon's right side at -59.
    Icon(plate.transform(), sprite, h * 1.15f, {-size.x / 2 + h * 0.45f, 0});
    eng::Text& value = Number(plate.transform(), "Value", "0", h * 0.6f, {size.x - h * 1.2f, h},
                              {h * 0.5f, 0}, eng::TextAnchor::MiddleLeft);
    return {&plate, &value};
}

eng::Button& IconButton(eng::Transform& parent, const std::string& name, const std::string& sprite, float size,
                        vec2 at, vec4 color) {
    eng::Button& b = eng::ui::CreateButton(name, parent, {size, size}, at, color);
    b.GetComponent<eng::Image>()->cornerRadius = size / 2;
    b.object().AddComponent<ButtonClick>();
    Icon(b.transform(), sprite, size * 0.78f, {0, 0});
    return b;
}

BagBar BagBarPlate(eng::Transform& parent, const std::string& name, vec2 size, vec2 at) {
    BagBar bar;
    eng::Image& plate = Plate(parent, name, size, at);
    bar.plate = &plate;
    float h = size.y;
    Icon(plate.transform(), "honey", h * 1.1f, {-size.x / 2 + h * 0.45f, 0});
    float length = size.x - h * 1.25f, thick = h * 0.62f;
    // For 400 by 40 the track is 350 long, from -160 to 190, with its middle at 15.
    float left = -size.x / 2 + h;
    // The track turned a quarter to the right: its up is the screen's right.
    eng::Image& trackBack = Plate(plate.transform(), "Track", {thick, length}, {left + length / 2, 0},
                                  vec4(0, 0, 0, 0.45f), thick / 2);
    trackBack.transform().SetLocalEulerAngles({0, 0, -90});
    bar.track = trackBack.rectTransform();
    eng::RectTransform& fill = eng::ui::CreateElement("Fill", trackBack.transform(), {0, 0});
    // Stretched over the track's width and pivoted on its bottom edge, the fill grows only along
    // the track's up.
    fill.SetAnchors({0, 0}, {1, 0});
    fill.pivot = {0.5f, 0};
    bar.fill = &fill;
    eng::Transform& p = plate.transform();
    float mid = left + length / 2;
    // The numbers hang on the plate, not on the turned track, so they stay upright. At 400 by 40
    // the boxes meet without overlap: -160 to 3, the slash 3 to 27, then 27 to 190.
    bar.current = &Number(p, "Current", "0", h * 0.5f, {length / 2 - 12, h}, {mid - length / 4 - 6, 0},
                          eng::TextAnchor::MiddleRight);
    Number(p, "Slash", "/", h * 0.5f, {24, h}, {mid, 0});
    bar.capacity = &Number(p, "Max", "0", h * 0.5f, {length / 2 - 12, h}, {mid + length / 4 + 6, 0},
                           eng::TextAnchor::MiddleLeft);
    // Beside the plate, so the numbers stay readable while it pulses.
    eng::Text& full =
        Localize(Number(p, "Full", "", h * 0.62f, {h * 2.4f, h}, {size.x / 2 + h * 1.3f, 0}), "hud.full");
    full.color = kFull;
    full.outlineColor = kWhite;
    full.object().AddComponent<Pulse>().intensity = 1.15f;
    full.object().SetActive(false);
    bar.full = &full;
    return bar;
}

}  // namespace hud
