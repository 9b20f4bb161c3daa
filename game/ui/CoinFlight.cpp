/*
 * Answers a sale with a coin image that flies from the sale's world point to the gold counter.
 * Update ages the time since the last launch, a sale launches once that reaches the spacing, and
 * the end of the flight punches the counter and destroys the coin.
 */
#include "ui/CoinFlight.h"

#include "buildings/HoneySeller.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/HudKit.h"

void CoinFlight::Awake() {
    HoneySeller::goldPaid.Add(*this, [this](double, eng::vec3 at) {
        if (sinceLast_ >= spacing) Launch(at);
    });
}

void CoinFlight::Update() {
    sinceLast_ += eng::Time::deltaTime;
}

void CoinFlight::Launch(eng::vec3 from) {
    eng::RectTransform* l = layer.get();
    eng::RectTransform* target = counter.get();
    eng::Camera* cam = eng::Camera::main();
    if (!l || !target || !cam) return;
    eng::vec3 screen = cam->WorldToScreenPoint(from);
    eng::vec2 start, end;
    if (screen.z <= 0 || !l->ScreenPointToLocal(eng::vec2(screen), start) ||
        !l->ScreenPointToLocal(target->screenRect().center(), end))
        return;
    // Reset only once a coin is sure to fly, so a sale out of view does not use up the spacing.
    sinceLast_ = 0;
    eng::Image& coin = hud::Icon(l->transform(), "gold", 44, start);
    eng::Transform& t = coin.transform();
    ++flying_;
    // The counter or this component may be gone when the coin lands, so the callback checks a
    // handle to each.
    eng::Ref<CoinFlight> self = this;
    eng::Ref<eng::RectTransform> land = target;
    eng::Object* made = &coin.object();
    eng::Tween::LocalMove(t, eng::vec3(end - start, 0), kFlightSeconds)
        .SetRelative()
        .SetEase(eng::Ease::InQuad)
        .OnComplete([self, land, made] {
            if (CoinFlight* f = self.get()) --f->flying_;
            if (eng::RectTransform* c = land.get()) {
                eng::Transform& ct = c->transform();
                // Ends a punch still running and resets the scale, so punches do not add up: one
                // lasts 0.14 s, while coins may follow each other after 0.12 s.
                eng::Tween::Complete(ct);
                ct.localScale = eng::vec3(1.0f);
                eng::Tween::Scale(ct, kPunchScale, 0.07f).SetLoops(2, eng::LoopType::Yoyo);
            }
            eng::Destroy(*made);
        });
}
