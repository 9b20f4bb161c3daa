#include "ui/guide/GuideScreen.h"

#include "engine/core/Object.h"
#include "engine/render/ModelKit.h"
#include "engine/ui/SafeAreaFrame.h"
#include "engine/ui/ScreenRole.h"
#include "engine/ui/Ui.h"
#include "ui/HudKit.h"
#include "ui/LocalizedText.h"
#include "ui/ScreenCanvas.h"
#include "ui/guide/Guide.h"
#include "ui/guide/GuidePointer.h"

namespace {
using eng::vec2;
using eng::vec4;

constexpr int kSortingOrder = 11;  // over the HUD (10), under the stations' boxes (12)
const vec2 kCardSize{580, 96};  // inside the safe area of the smallest phone (360x640)
constexpr float kCardLift = 24;  // canvas units over the safe area's bottom (the banner's top)
constexpr float kBee = 60;
const vec4 kCard{1.0f, 0.97f, 0.89f, 0.96f};
}  // namespace

Guide& BuildGuide() {
    eng::Canvas& canvas = eng::ui::CreateCanvas("GuideCanvas");
    UseGameScaling(canvas);
    canvas.sortingOrder = kSortingOrder;
    eng::RectTransform& area = eng::ui::CreateElement("Area", canvas.transform());
    area.object().AddComponent<eng::SafeAreaFrame>();

    eng::Image& card = hud::Plate(area.transform(), "GuideCard", kCardSize, {0, kCardLift}, kCard, 26);
    hud::Pin(*card.rectTransform(), {0.5f, 0});
    const float left = -kCardSize.x / 2;
    hud::Icon(card.transform(), "bee", kBee, {left + 14 + kBee / 2, 0});
    const float textLeft = left + 28 + kBee, textRight = kCardSize.x / 2 - 18;
    eng::Text& text = eng::ui::CreateText("Text", card.transform(), "", 26,
                                          {textRight - textLeft, kCardSize.y - 12},
                                          {(textLeft + textRight) / 2, 0});
    text.color = hud::kInk;
    text.alignment = eng::TextAnchor::MiddleLeft;
    text.wrap = true;
    // Every hint's text is in the tables: the card wakes with the first one's.
    Localize(text, GuideKey(kGuideSteps[0].step));
    card.object().SetActive(false);

    eng::Image& arrow = hud::Icon(area.transform(), "arrow", 64, {0, 0});
    // It points at its target from right beside it (the bag bar, a counter): it may touch what it
    // points at, as a passing effect does; it takes no taps, so every button stays in reach.
    arrow.raycastTarget = false;
    arrow.object().AddComponent<eng::ScreenRole>().kind = eng::ScreenRole::Kind::Effect;
    arrow.object().SetActive(false);
    auto& pointer = canvas.object().AddComponent<GuidePointer>();
    pointer.arrow = arrow.rectTransform();
    pointer.layer = &area;
    pointer.bottomReserve = kCardLift + kCardSize.y;

    auto& guide = canvas.object().AddComponent<Guide>();
    guide.card = &card;
    guide.cardText = &text;
    guide.pointer = &pointer;
    return guide;
}
