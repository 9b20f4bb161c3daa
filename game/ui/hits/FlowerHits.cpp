/*
 * Shows the player's hits on flowers as a health bar over the flower and a rising number. Both
 * come from fixed pools created in Awake and reused afterwards. The flower events only fill in or
 * end pool entries; LateUpdate then ages them, projects their world points onto the canvas, fades
 * them and switches their objects on or off. A bar follows its flower, while a number stays at the
 * point where the hit landed.
 */
#include "ui/hits/FlowerHits.h"

#include <algorithm>

#include "balance/GameExtensions.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/ScreenRole.h"
#include "engine/ui/Ui.h"
#include "player/Player.h"
#include "ui/HudKit.h"
#include "ui/ScreenCanvas.h"
#include "world/Flower.h"

namespace {
using eng::vec2;
using eng::vec4;
using eng::ModelKit::Rgb;

const vec2 kBarSize{96, 18};
constexpr float kBarInset = 3;
// Health from full to nearly gone: green, then amber, then red.
const vec4 kHealthy = Rgb(110, 210, 80);
const vec4 kHurt = Rgb(250, 190, 40);
const vec4 kLow = Rgb(240, 80, 60);

// Two blends that meet at amber: a share of 0.75 is halfway from amber to green, 0.25 halfway from
// red to amber, and 0.5 gives pure amber from either side.
vec4 HealthColour(float share) {
    if (share > 0.5f) return glm::mix(kHurt, kHealthy, (share - 0.5f) * 2);
    return glm::mix(kLow, kHurt, share * 2);
}
}  // namespace

FlowerHits& BuildFlowerHits() {
    eng::Canvas& canvas = eng::ui::CreateCanvas("FlowerHitsCanvas");
    UseGameScaling(canvas);
    canvas.sortingOrder = FlowerHits::kSortingOrder;
    // The component must sit on the canvas object itself: Build parents the pool to its transform
    // and Place uses its RectTransform as the layer.
    return canvas.object().AddComponent<FlowerHits>();
}

void FlowerHits::Awake() {
    Build();
    Flower::valueChanged.Add(*this, [this](Flower& f, double change, eng::Object* changer) {
        OnValueChanged(f, change, changer);
    });
    Flower::died.Add(*this, [this](Flower& f) {
        // Only the time is cleared here; the plate itself goes dark in the next LateUpdate.
        for (Bar& b : bars_)
            if (b.flower.get() == &f) b.left = 0;
    });
}

void FlowerHits::Build() {
    eng::Transform& root = transform();
    for (Bar& b : bars_) {
        eng::Image& plate = hud::Plate(root, "HealthBar", kBarSize, {0, 0}, vec4(0.1f, 0.07f, 0.03f, 0.75f));
        eng::Image& fill = hud::Plate(plate.transform(), "Health", kBarSize - 2 * kBarInset, {0, 0}, kHealthy);
        fill.type = eng::ImageType::Filled;
        fill.fillMethod = eng::FillMethod::Horizontal;
        // Over the flower for a moment, wherever it stands: passes over the interface as the
        // rising numbers do (no overlap rule of the screen check applies to it).
        plate.object().AddComponent<eng::ScreenRole>().kind = eng::ScreenRole::Kind::Effect;
        plate.object().SetActive(false);
        b.plate = &plate;
        b.fill = &fill;
    }
    for (Number& n : numbers_) {
        eng::Text& t = hud::Number(root, "HitNumber", "", 30, {160, 40}, {0, 0});
        t.object().AddComponent<eng::ScreenRole>().kind = eng::ScreenRole::Kind::Effect;  // a rising "-N"
        t.object().SetActive(false);
        n.text = &t;
    }
}

eng::vec3 FlowerHits::Over(const Flower& flower) {
    // The height grows with the flower's vertical scale, so a flower at scale 2 gets its bar twice
    // as far above its origin.
    return flower.transform().position() + eng::vec3(0, kAboveFlower * flower.transform().localScale.y, 0);
}

// A bar still running for this flower is used again, so quick hits extend one bar instead of
// stacking several. Otherwise the bar with the least time left is taken: a finished one if there
// is any, else the running one closest to its end. The caller has to set the time, as the bar
// counts as finished until then.
FlowerHits::Bar& FlowerHits::BarFor(Flower& flower) {
    Bar* oldest = &bars_[0];
    for (Bar& b : bars_) {
        if (b.flower.get() == &flower && b.left > 0) return b;
        if (b.left < oldest->left) oldest = &b;
    }
    oldest->flower = &flower;
    return *oldest;
}

void FlowerHits::OnValueChanged(Flower& flower, double change, eng::Object* changer) {
    // Healing, losses without a changer and hits by anything that is not the player show nothing.
    if (change >= 0 || !changer || !changer->GetComponent<Player>()) return;
    if (flower.isAlive) BarFor(flower).left = kBarSeconds;  // a killing hit leaves no bar behind
    // The numbers are used in a ring, so when all of them are in flight the next hit takes over
    // the oldest.
    Number& n = numbers_[size_t(nextNumber_)];
    nextNumber_ = (nextNumber_ + 1) % kNumbers;
    n.at = Over(flower);
    n.age = 0;
    // Spreads successive numbers sideways so they do not cover each other: as the index advances
    // the drift cycles through 0, 24 and -24 units.
    n.drift = float((nextNumber_ % 3) - 1) * 24.0f;
    if (eng::Text* t = n.text.get()) {
        t->text.assign(1, '-');
        t->text += GameExtensions::ToShortView(-change);
    }
}

bool FlowerHits::Place(eng::vec3 world, vec2& at) const {
    eng::Camera* cam = eng::Camera::main();
    auto* layer = GetComponent<eng::RectTransform>();
    if (!cam || !layer) return false;
    eng::vec3 s = cam->WorldToScreenPoint(world);
    // A point behind the camera would project mirrored onto the screen, so it counts as not
    // placeable. The caller may use the position only when this returns true.
    return s.z > 0 && layer->ScreenPointToLocal(vec2(s), at);
}

void FlowerHits::LateUpdate() {
    float dt = eng::Time::deltaTime;
    for (Bar& b : bars_) {
        eng::Image* plate = b.plate.get();
        if (!plate) continue;
        Flower* f = b.flower.get();
        // A flower that is gone or dead ends its bar at once. This also guards the next lines:
        // time above zero implies a valid flower, so dereferencing it after that test is sound.
        b.left = f && f->isAlive ? b.left - dt : 0;
        vec2 at;
        bool show = b.left > 0 && Place(Over(*f), at);
        plate->object().SetActive(show);
        if (!show) continue;
        plate->rectTransform()->anchoredPosition = at;
        // The clamp keeps the fill within 0..1 when health is below zero or above its base, and a
        // base of zero shows as empty instead of dividing by it.
        float share = f->baseHP > 0 ? float(std::clamp(f->HP / f->baseHP, 0.0, 1.0)) : 0.0f;
        if (eng::Image* fill = b.fill.get()) {
            fill->fillAmount = share;
            fill->color = HealthColour(share);
        }
        // The last half second fades the bar out.
        float alpha = std::min(1.0f, b.left * 2);
        plate->color.a = 0.75f * alpha;
        // Has to follow the colour assignment above, which overwrites the alpha as well.
        if (eng::Image* fill = b.fill.get()) fill->color.a = alpha;
    }
    for (Number& n : numbers_) {
        eng::Text* t = n.text.get();
        if (!t) continue;
        n.age += dt;
        vec2 at;
        bool show = n.age < kNumberSeconds && Place(n.at, at);
        t->object().SetActive(show);
        if (!show) continue;
        float life = n.age / kNumberSeconds;
        t->rectTransform()->anchoredPosition = at + vec2(n.drift, 24 + kNumberRise * life);
        // Opaque for the first 60 percent of its life, then a linear fade: at 0.8 the alpha is
        // 0.5, and it reaches 0 at the end.
        float alpha = life < 0.6f ? 1.0f : (1 - life) / 0.4f;
        t->color.a = alpha;
        t->outlineColor.a = alpha;
    }
}

// Answers from what the last LateUpdate left on screen, so a bar claimed by a hit since then may
// not be reported yet.
const eng::Image* FlowerHits::BarOf(const Flower& flower) const {
    for (const Bar& b : bars_)
        if (b.flower.get() == &flower && b.plate && b.plate->object().activeSelf()) return b.plate.get();
    return nullptr;
}

int FlowerHits::numbersShowing() const {
    return int(std::count_if(numbers_.begin(), numbers_.end(),
                             [](const Number& n) { return n.text && n.text->object().activeSelf(); }));
}
