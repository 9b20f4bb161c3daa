/*
 * Paints icons by arithmetic alone. Each drawing function takes a point on a unit square, y
 * pointing up, and returns the colour there. Most build signed distances, negative inside a shape:
 * min joins shapes, max keeps their overlap, and subtracting a number grows the shape. Fill turns
 * a distance into a coloured layer and Over lays its first argument on its second, so pictures
 * build up from the back. PaintIcons runs each row of the name table through Paint, in table
 * order.
 */
#include "app/tools/IconPaint.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/SpritePainter.h"
#include "engine/render/Sprites.h"

namespace icon_paint {
namespace {

using eng::vec2;
using eng::vec4;
using namespace eng::paint;

// Takes channels from 0 to 255 and returns them as 0 to 1, opaque unless told otherwise.
vec4 Rgb(int r, int g, int b, int a = 255) {
    return vec4(float(r), float(g), float(b), float(a)) / 255.0f;
}

// The palette: the dark outline every icon carries (as the texts do), the honey golds, the
// boosters' blue and red and the rune's violet.
const vec4 kOutline = Rgb(52, 32, 18);
const vec4 kGoldDark = Rgb(184, 120, 20), kGold = Rgb(255, 199, 41), kGoldLight = Rgb(255, 222, 92);
const vec4 kHoney = Rgb(255, 174, 31), kHoneyDark = Rgb(190, 104, 14);
const vec4 kShine = Rgb(255, 252, 230, 230);
const vec4 kSpeed = Rgb(64, 160, 245), kPower = Rgb(240, 78, 62), kRune = Rgb(150, 90, 230);
const vec4 kWood = Rgb(168, 104, 50), kWoodDark = Rgb(112, 66, 30);
const vec4 kWhite = Rgb(255, 255, 255);

// A round badge with a dark rim, the ground of the booster and home icons.
vec4 Badge(vec2 p, vec4 face) {
    vec4 rim = Fill(Circle(p, vec2(0.5f), 0.47f), kOutline);
    return Over(Fill(Circle(p, vec2(0.5f), 0.41f), face), rim);
}

vec4 Coin(vec2 p) {
    vec4 c = Fill(Circle(p, vec2(0.5f), 0.46f), kOutline);
    c = Over(Fill(Circle(p, vec2(0.5f), 0.42f), kGoldDark), c);
    c = Over(Fill(Circle(p, vec2(0.5f), 0.35f), kGold), c);
    c = Over(Fill(Circle(p, vec2(0.5f), 0.24f), kGoldLight), c);
    return Over(Fill(Circle(p, vec2(0.38f, 0.64f), 0.06f), kShine), c);
}

vec4 Drop(vec2 p) {
    vec2 q = p - vec2(0.5f, 0.38f);
    float round = glm::length(q) - 0.3f;
    // The slanted sides meet at q.y = 0.52, which is p.y = 0.9, and -q.y cuts the cone off at the
    // circle's centre. Its half width there is 0.468 / 1.6, about 0.29, so it nearly meets the
    // circle's 0.3.
    float cone = std::max(std::abs(q.x) * 1.6f + (q.y - 0.52f) * 0.9f, -q.y);
    float d = std::min(round, cone);
    vec4 c = Fill(d - 0.03f, kOutline);
    c = Over(Fill(d, kHoneyDark), c);
    c = Over(Fill(d + 0.05f, kHoney), c);
    return Over(Fill(Circle(p, vec2(0.4f, 0.42f), 0.06f), kShine), c);
}

vec4 BeeIcon(vec2 p) {
    vec4 wing = Rgb(235, 245, 255, 240);
    vec4 wings = Over(Fill(Circle(p, vec2(0.34f, 0.74f), 0.17f), wing), Fill(Circle(p, vec2(0.34f, 0.74f), 0.2f), kOutline));
    wings = Over(Fill(Circle(p, vec2(0.66f, 0.74f), 0.17f), wing), Over(Fill(Circle(p, vec2(0.66f, 0.74f), 0.2f), kOutline), wings));
    vec2 q = (p - vec2(0.5f, 0.42f)) / vec2(1.0f, 0.85f);
    float body = glm::length(q) - 0.31f;
    // Dark bands 0.08 wide repeat every 0.2, such as x from 0.4 to 0.48. fmod keeps its input's
    // sign, so adding 1 holds the pattern for x a little below 0.
    bool stripe = std::fmod(p.x + 1.0f, 0.2f) < 0.08f;
    vec4 c = Over(Fill(body, kOutline), wings);
    return Over(Fill(body + 0.035f, stripe ? kOutline : kGold), c);
}

vec4 Bolt(vec2 p) {
    vec4 c = Badge(p, kSpeed);
    float d = std::min(Triangle(p, {0.56f, 0.82f}, {0.3f, 0.46f}, {0.52f, 0.46f}),
                       Triangle(p, {0.44f, 0.18f}, {0.7f, 0.54f}, {0.48f, 0.54f}));
    d = std::min(d, Box(p, vec2(0.5f, 0.5f), vec2(0.1f, 0.04f)));
    c = Over(Fill(d - 0.025f, kOutline), c);
    return Over(Fill(d, Rgb(255, 244, 150)), c);
}

vec4 Star(vec2 p) {
    vec4 c = Badge(p, kPower);
    vec2 a = p - vec2(0.5f, 0.48f);
    // With x passed first the angle starts at straight up, so one spike points upwards.
    float ang = std::atan2(a.x, a.y);
    // The cosine's size peaks five times a turn: the radius is 0.27 at 0 degrees and 0.15 at 36.
    // The cube narrows the spikes.
    float spikes = 0.15f + 0.12f * std::pow(std::abs(std::cos(ang * 2.5f)), 3.0f);
    float d = glm::length(a) - spikes;
    c = Over(Fill(d - 0.025f, kOutline), c);
    return Over(Fill(d, Rgb(255, 240, 190)), c);
}

vec4 House(vec2 p) {
    vec4 c = Badge(p, kRune);
    float roof = Triangle(p, {0.24f, 0.52f}, {0.76f, 0.52f}, {0.5f, 0.76f});
    float walls = Box(p, vec2(0.5f, 0.4f), vec2(0.17f, 0.14f));
    float d = std::min(roof, walls);
    c = Over(Fill(d - 0.025f, kOutline), c);
    c = Over(Fill(d, kWhite), c);
    // The door takes the badge's colour, so it looks cut through the wall.
    return Over(Fill(Box(p, vec2(0.5f, 0.34f), vec2(0.05f, 0.08f), 0.02f), kRune), c);
}

vec4 Gear(vec2 p) {
    vec2 q = p - vec2(0.5f);
    float r = glm::length(q), a = std::atan2(q.y, q.x);
    float teeth = std::cos(8.0f * a) > 0.25f ? 0.44f : 0.35f;
    // max keeps what lies both within the toothed edge and outside the central hole of radius
    // 0.15.
    float d = std::max(r - teeth, 0.15f - r);
    return Fill(d, kWhite);
}

vec4 Padlock(vec2 p) {
    // The shackle: a ring's upper half over the body.
    float ring = std::abs(Circle(p, vec2(0.5f, 0.56f), 0.17f)) - 0.05f;
    // Keeps the ring above y = 0.5. The body reaches up to 0.56 and is painted later, so it hides
    // the cut ends.
    ring = std::max(ring, 0.5f - p.y);
    float body = Box(p, vec2(0.5f, 0.36f), vec2(0.25f, 0.2f), 0.06f);
    vec4 c = Fill(std::min(ring, body) - 0.03f, kOutline);
    c = Over(Fill(ring, Rgb(200, 200, 210)), c);
    c = Over(Fill(body, kGold), c);
    float hole = std::min(Circle(p, vec2(0.5f, 0.4f), 0.05f), Box(p, vec2(0.5f, 0.31f), vec2(0.022f, 0.07f)));
    return Over(Fill(hole, kOutline), c);
}

vec4 Chest(vec2 p) {
    float box = Box(p, vec2(0.5f, 0.4f), vec2(0.36f, 0.2f), 0.03f);
    float lid = Box(p, vec2(0.5f, 0.63f), vec2(0.36f, 0.1f), 0.08f);
    vec4 c = Fill(std::min(box, lid) - 0.03f, kOutline);
    c = Over(Fill(box, kWood), c);
    c = Over(Fill(lid, kWoodDark), c);
    // Covers the seam at y = 0.53, where the lid's lower edge lies over the box.
    c = Over(Fill(Box(p, vec2(0.5f, 0.53f), vec2(0.36f, 0.025f)), kGold), c);
    for (float x : {0.24f, 0.76f}) c = Over(Fill(Box(p, vec2(x, 0.47f), vec2(0.03f, 0.29f)), kGold), c);
    c = Over(Fill(Box(p, vec2(0.5f, 0.5f), vec2(0.06f, 0.07f), 0.02f) - 0.015f, kOutline), c);
    return Over(Fill(Box(p, vec2(0.5f, 0.5f), vec2(0.06f, 0.07f), 0.02f), kGoldLight), c);
}

// Pointing up: the bag's way to the market.
vec4 Arrow(vec2 p) {
    float head = Triangle(p, {0.5f, 0.9f}, {0.14f, 0.5f}, {0.86f, 0.5f});
    float shaft = Box(p, vec2(0.5f, 0.32f), vec2(0.14f, 0.2f), 0.04f);
    float d = std::min(head, shaft);
    vec4 c = Fill(d - 0.04f, kOutline);
    return Over(Fill(d, kGoldLight), c);
}

// Sun rays: soft golden wedges fading outwards, behind a celebration.
vec4 Rays(vec2 p) {
    vec2 q = p - vec2(0.5f);
    float r = glm::length(q), a = std::atan2(q.y, q.x);
    float wedge = std::cos(a * 12.0f);  // twelve rays
    float fade = std::clamp(1.0f - r / 0.5f, 0.0f, 1.0f);
    // Only alpha varies: halfway out, at r = 0.25, a ray has 0.5 * 0.85 = 0.425, and between rays
    // it is 0.
    return vec4(eng::vec3(kGoldLight), wedge > 0.3f ? fade * 0.85f : 0.0f);
}

struct Icon {
    const char* name;
    vec4 (*shade)(vec2);
};
const Icon kIcons[] = {{"gold", Coin},     {"honey", Drop},     {"bee", BeeIcon},  {"speed", Bolt},  {"power", Star},
                       {"home", House},    {"settings", Gear},  {"lock", Padlock}, {"chest", Chest},
                       {"arrow", Arrow}, {"rays", Rays}};

}  // namespace

std::vector<PaintedIcon> PaintIcons() {
    std::vector<PaintedIcon> out;
    for (const Icon& i : kIcons) out.push_back({i.name, Paint(i.shade)});
    return out;
}

}  // namespace icon_paint
