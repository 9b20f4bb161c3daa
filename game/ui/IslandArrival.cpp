/*
 * Watches the player's record for a change of island and answers with a timed banner, plus rays
 * and confetti on a bonus island. Start stores the island the game opens on, Update compares and
 * counts down, and Celebrate builds the elements under the layer. From there tweens run the show,
 * and their last callbacks destroy what was made.
 */
#include "ui/IslandArrival.h"

#include "data/PlayerDataManager.h"
#include "engine/ui/ScreenRole.h"
#include "ui/IslandName.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ModelKit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/HudKit.h"
#include "ui/LocalizedText.h"
#include "ui/motion/Rotate.h"

namespace {
using eng::ModelKit::Rgb;
const eng::vec4 kConfettiColours[] = {Rgb(255, 199, 41), Rgb(245, 110, 150), Rgb(90, 170, 245),
                                      Rgb(100, 220, 170), Rgb(170, 110, 230), Rgb(255, 255, 255)};
}  // namespace

void IslandArrival::Start() {
    level_ = Record().levelNumber;
    bonus_ = Record().isBonusLevel;
}

void IslandArrival::Update() {
    const PlayerDataManager& r = Record();
    // Both fields count, so moving between a regular and a bonus island is noticed even when the
    // number stays the same. Another change during the countdown starts it afresh.
    if (r.levelNumber != level_ || r.isBonusLevel != bonus_) {
        level_ = r.levelNumber;
        bonus_ = r.isBonusLevel;
        wait_ = kDelay;
    }
    // A negative wait means nothing is pending; the step that takes it below zero celebrates once.
    if (wait_ < 0) return;
    wait_ -= eng::Time::deltaTime;
    if (wait_ < 0) Celebrate(bonus_);
}

void IslandArrival::Celebrate(bool bonus) {
    eng::RectTransform* l = layer.get();
    if (!l) return;
    if (eng::Object* old = banner_.get()) eng::Destroy(*old);
    // At the top between the HUD's columns where the screen is wide enough, else under the
    // HUD's rows: the counters stay readable and the keeper in the middle stays in view.
    bool room = l->rect().width >= 540 + 2 * 320;
    eng::Image& plate = hud::Plate(l->transform(), "IslandBanner", {540, 112}, {0, room ? -84.0f : -210.0f},
                                   bonus ? Rgb(255, 196, 40) : Rgb(255, 250, 235, 240), 36);
    hud::Pin(*plate.rectTransform(), {0.5f, 1});
    // It passes over the play for a moment (the screen check holds it to its texts only).
    plate.object().AddComponent<eng::ScreenRole>().kind = eng::ScreenRole::Kind::Effect;
    if (bonus) {
        // Slowly turning rays behind the golden banner.
        eng::Image& rays = hud::Icon(plate.transform(), "rays", 420, {0, 0});
        rays.transform().SetSiblingIndex(0);
        rays.object().AddComponent<Rotate>();
        // The rays, plate and text each get their own fade, all with the same delay and length.
        eng::Tween::Fade(rays, 0, 0.4f).SetDelay(kShowSeconds);
    }
    // A regular island's banner names it as the HUD does, in the player's language.
    eng::Text& text = hud::Number(plate.transform(), "Text", bonus ? "" : IslandName::Of(false, level_),
                                  56, {510, 100}, {0, 0});
    if (bonus) {
        Localize(text, "island.bonusBanner");
    } else {
        text.color = Rgb(60, 90, 140);
        text.outlineWidth = 0;
    }
    banner_ = &plate.object();
    eng::Transform& t = plate.transform();
    t.localScale = eng::vec3(0.0f);
    // OutBack runs a little past full size before settling, which gives the banner its pop.
    eng::Tween::Scale(t, 1.0f, 0.3f).SetEase(eng::Ease::OutBack);
    eng::Object* made = &plate.object();
    eng::Tween::Fade(plate, 0, 0.4f).SetDelay(kShowSeconds);
    // Only one fade destroys the plate's object, and the text and rays under it go too.
    eng::Tween::Fade(text, 0, 0.4f).SetDelay(kShowSeconds).OnComplete([made] { eng::Destroy(*made); });
    if (bonus) Confetti();
}

// Relies on Celebrate having found the layer, so it does not check again.
void IslandArrival::Confetti() {
    eng::RectTransform* l = layer.get();
    eng::Rect area = l->rect();
    for (int i = 0; i < kConfetti; ++i) {
        // Colours go round in turn: 48 bits over six colours make eight of each.
        eng::vec4 colour = kConfettiColours[i % std::size(kConfettiColours)];
        // Starts 20 above the top edge at a random place across. Subtracting the centre below
        // turns the area's coordinates into an offset from its middle.
        eng::vec2 at{eng::Random::Range(area.x, area.x + area.width), area.y + area.height + 20};
        eng::Image& bit = eng::ui::CreateImage("Confetti", l->transform(), {14, 24}, at - area.center(), colour);
        bit.raycastTarget = false;
        bit.cornerRadius = 3;
        eng::Transform& t = bit.transform();
        float seconds = eng::Random::Range(1.6f, 2.6f);
        eng::Tween::LocalMove(t, {eng::Random::Range(-120.0f, 120.0f), -area.height * 0.85f, 0}, seconds)
            .SetRelative()
            .SetDelay(eng::Random::Range(0.0f, 0.4f))
            .SetEase(eng::Ease::OutQuad);
        // FastBeyond360 keeps whole turns, so a bit may spin up to one and a half times instead of
        // taking the shortest way.
        eng::Tween::LocalRotate(t, {0, 0, eng::Random::Range(-540.0f, 540.0f)}, seconds, eng::RotateMode::FastBeyond360)
            .SetRelative();
        eng::Object* made = &bit.object();
        // The fade ends at seconds + 0.4, the latest moment a fall delayed by up to 0.4 can end.
        eng::Tween::Fade(bit, 0, 0.5f).SetDelay(seconds - 0.1f).OnComplete([made] { eng::Destroy(*made); });
    }
}
