/*
 * Places an arrow beside the keeper and turns it towards the sell market. Base events keep inBase_
 * current, and Wanted combines it with the bag's fill. LateUpdate then projects keeper and market
 * to the screen, converts both to the layer's units and takes position and angle from their
 * difference; if a step fails, the arrow is hidden for that frame.
 */
#include "ui/SellArrow.h"

#include <cmath>

#include "buildings/BuildingSellMarket.h"
#include "buildings/PlayerBase.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "player/Player.h"
#include "ui/UICurrenciesFill.h"

void SellArrow::Awake() {
    PlayerBase::baseEntered.Add(*this, [this](PlayerBase&) { inBase_ = true; });
    PlayerBase::baseExit.Add(*this, [this] { inBase_ = false; });
}

bool SellArrow::Wanted() const {
    double capacity = UICurrenciesFill::Capacity();
    // Without the capacity > 0 test a capacity of zero would make an empty bag count as full,
    // since 0 >= 0.
    return Player::Current() && capacity > 0 && UICurrenciesFill::Fill() >= capacity && !inBase_;
}

void SellArrow::LateUpdate() {
    eng::RectTransform* a = arrow.get();
    eng::RectTransform* l = layer.get();
    if (!a || !l) return;
    if (!market_) market_ = eng::World::Get().FindObjectOfType<BuildingSellMarket>();
    eng::Camera* cam = eng::Camera::main();
    Player* keeper = Player::Current();
    bool show = Wanted() && market_ && cam;
    eng::vec2 at, towards;
    if (show) {
        eng::vec3 k = cam->WorldToScreenPoint(keeper->transform().position() + eng::vec3(0, 1, 0));
        eng::vec3 m = cam->WorldToScreenPoint(market_->transform().position());
        show = k.z > 0 && l->ScreenPointToLocal(eng::vec2(k), at);
        // A market behind the camera still has a direction on the ground: mirror it.
        eng::vec2 mp = eng::vec2(m);
        if (m.z <= 0) mp = eng::vec2(k) - (mp - eng::vec2(k));
        // Points closer than one unit give no usable direction, and normalizing a zero difference
        // below would divide by zero.
        show = show && l->ScreenPointToLocal(mp, towards) && glm::length(towards - at) > 1.0f;
    }
    a->object().SetActive(show);
    if (!show) return;
    time_ += eng::Time::deltaTime;
    eng::vec2 dir = glm::normalize(towards - at);
    float bob = 10.0f * std::sin(time_ * 6.0f);
    a->anchoredPosition = at + dir * (kDistance + bob);
    // The icon points up; turn it to the market.
    float degrees = glm::degrees(std::atan2(dir.y, dir.x)) - 90.0f;
    // atan2 measures from the right while the icon points up, hence the 90 degrees taken off: a
    // market straight to the right gives 0 - 90 = -90, a quarter turn clockwise.
    a->transform().SetLocalEulerAngles({0, 0, degrees});
}
