#include "ui/StationPanel.h"

#include <algorithm>

#include "buildings/Building.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInside.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFrame.h"

namespace {
// The station whose panel shows while the keeper stands in more than one zone.
eng::Ref<Building>& Latest() {
    static eng::Ref<Building> latest;
    return latest;
}
}  // namespace

void StationPanel::Awake() {
    Building::activated.Add(*this, [](Building& b) { Latest() = &b; });
    Building::deActivated.Add(*this, [](Building& b) {
        if (Latest().get() == &b) Latest() = nullptr;
    });
}

void StationPanel::LateUpdate() {
    Building* b = building.get();
    Building* latest = Latest().get();
    bool show = !b || !b->isActive || !latest || latest == b;
    if (auto* canvas = GetComponent<eng::Canvas>()) canvas->SetEnabled(show);
    if (show) Place();
}

void StationPanel::Place() {
    eng::RectTransform* a = area.get();
    eng::RectTransform* p = panel.get();
    eng::Camera* cam = eng::Camera::main();
    if (!a || !p || !cam) return;
    if (auto* frame = a->GetComponent<eng::SafeAreaFrame>()) frame->Apply();
    eng::vec3 screen = cam->WorldToScreenPoint(transform().position());
    eng::vec2 point;
    if (screen.z <= 0 || !a->ScreenPointToLocal(eng::vec2(screen), point)) return;
    Building* b = building.get();
    eng::vec2 size = b && b->startSizableObjectSize != eng::vec2(0.0f) ? b->startSizableObjectSize : p->sizeDelta;
    eng::Rect room = a->rect();
    // Below the HUD's top rows where the screen is tall enough; a short screen gives the panel
    // all of its height (and the panel covers the HUD while the keeper stands there).
    float top = room.height - 2 * kMargin - kHudTop >= size.y * 0.8f ? kHudTop : 0.0f;
    room = {room.x + kMargin, room.y + kMargin, room.width - 2 * kMargin, room.height - 2 * kMargin - top};
    eng::Rect want{point.x - size.x / 2, point.y + kTailLength, size.x, size.y};
    eng::FittedRect fit = eng::FitRect(want, room);
    p->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    p->pivot = {0.5f, 0.5f};
    p->anchoredPosition = fit.rect.center();  // the area's pivot is its centre
    p->transform().localScale = eng::vec3(fit.scale, fit.scale, 1.0f);
    if (eng::RectTransform* t = tail.get()) {
        // Along the bottom edge, under the station as far as the panel reaches.
        float x = (point.x - fit.rect.center().x) / std::max(fit.scale, 1e-3f);
        float reach = size.x / 2 - 40.0f;
        t->anchoredPosition = {std::clamp(x, -reach, reach), -size.y / 2};
    }
}
