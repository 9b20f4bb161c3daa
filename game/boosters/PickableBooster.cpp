/*
 * Gives one booster to the record and then removes itself, either on a press of the button or by
 * flying to whoever activated it. Both ways end in Pick, where picked_ lets only the first call
 * through. For the flight, Activate stores the target, a delayed call sets isPicking, and Update
 * moves the object until it is close enough.
 */
#include "boosters/PickableBooster.h"

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace {
// Entries of the catalogue's reward icons.
std::string RewardIcon(BoosterType type) {
    const auto& sprites = DataManager::Instance().rewardSprites;
    size_t index = type == BoosterType::Speed ? 3 : 2;
    // A catalogue too short for the index gives an empty name instead of a read past its end.
    return index < sprites.size() ? sprites[index] : std::string();
}
}  // namespace

void PickableBooster::Start() {
    Building::Start();
    if (eng::Button* b = button.get()) b->onClick.Add(*this, [this] { Pick(); });
    if (pickableID >= 0 && Record().FindChestID(pickableID)) {
        // Set as well as destroying the object, so that a Pick still reaching it gives nothing.
        picked_ = true;
        eng::Destroy(object());
    }
}

void PickableBooster::Pick() {
    // A click and the flight arriving in one frame must not give two boosters.
    if (picked_) return;
    picked_ = true;
    PlayerDataManager& rec = Record();
    rec.AddBooster(boosterType, 1);
    rec.AddChestID(pickableID);
    // Asked for before the object is destroyed, because the text is placed from its position.
    floatingTextAsked.Invoke("+ 1", transform().position() + eng::vec3(0, kInfoHeight, 0),
                             RewardIcon(boosterType));
    eng::Destroy(object());
}

void PickableBooster::Activate(eng::Object& activator) {
    if (!isAutoPickable) {
        Building::Activate(activator);
        return;
    }
    targetPicker = &activator;
    // The call uses this object, so it is linked to it. A repeated activation only replaces the
    // target and sets the same flag again.
    eng::Tween::DelayedCall(
        kFlyDelay, [this] { isPicking = true; }, /*ignoreTimeScale=*/true)
        .SetLink(*this);
}

void PickableBooster::DeActivate(eng::Object& deActivator) {
    if (!isAutoPickable) Building::DeActivate(deActivator);
}

void PickableBooster::Update() {
    Building::Update();
    if (!isPicking || picked_) return;
    eng::Object* target = targetPicker.get();
    if (!target) return;
    eng::vec3 to = target->transform.position();
    eng::vec3 from = transform().position();
    eng::vec3 d = to - from;
    float dist = glm::length(d);
    float step = flySpeed_ * eng::Time::deltaTime;
    // At speed 25 a frame of 0.02 s moves it 0.5. Within one step it lands exactly on the target,
    // which prevents overshooting and also a division by zero when the distance is 0.
    transform().SetPosition(dist <= step ? to : from + d / dist * step);
    if (glm::length(to - transform().position()) < kPickDistance) Pick();
}
