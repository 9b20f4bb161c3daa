/*
 * Keeps the keeper's roster, damage and position, and answers other code's questions about him by
 * passing them to his controller and his bag, with a fallback when either is gone. Awake finds the
 * controller, which Start relies on when it restores the saved position by teleport. The progress
 * itself is written to and read from the record.
 */
#include "player/Player.h"

#include "balance/SettingsManager.h"
#include "bees/Bee.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "player/HoneyBag.h"
#include "player/PlayerController.h"

void Player::Awake() {
    current_ = this;
    IKeeper::SetCurrent(*this);
    playerController = GetComponent<PlayerController>();
}

// The bee is in the record and the roster before beeTamed goes out, so a listener that counts bees
// already finds the new one.
void Player::TameBee(Bee& bee) {
    Record().AddBee(bee.beeType, bee.level);
    bees.push_back(&bee);
    bee.Tame(*this);
    beeTamed.Invoke(bee);
}

eng::vec3 Player::KeeperPosition() const {
    return transform().position();
}

eng::vec2 Player::MoveDirection() const {
    PlayerController* c = playerController.get();
    return c ? c->Direction() : eng::vec2(0.0f);
}

eng::Object* Player::CollectPoint() const {
    PlayerController* c = playerController.get();
    return c ? c->collectPoint.get() : nullptr;
}

Flower* Player::NextFreeFlower() {
    PlayerController* c = playerController.get();
    return c ? c->freeFlowers.Next(c->nearestFlowers) : nullptr;
}

double Player::BagCapacity() const {
    HoneyBag* bag = honeyBag.get();
    return bag ? bag->capacity : 0;
}

// With no bag he reports capacity 0 and fill 1, so he counts as full, not as empty.
double Player::BagFill() const {
    HoneyBag* bag = honeyBag.get();
    return bag ? bag->absoluteFillAmount : 1;
}

void Player::AddToBag(int32_t currencyLevel, double value) {
    if (HoneyBag* bag = honeyBag.get()) bag->AddCurrency(currencyLevel, value);
}

void Player::Start() {
    UpdateDamage();
    UpdateHoneyBag();
    LoadPosition();
}

void Player::SetSpeed(float s) {
    speed_ = s;
    if (auto* pc = playerController.get())
        if (auto* anim = pc->animator.get()) anim->speed = s;
}

void Player::UpdateDamage() {
    // Without tuning content the keeper keeps the tuning's base damage instead of hitting for 0.
    if (auto& formula = SettingsManager::Instance().playerDamage)
        baseDamage = formula->GetValue();
    else
        baseDamage = SettingsManager::Instance().playerBaseDamage;
}

void Player::UpdateHoneyBag() {
    if (HoneyBag* bag = honeyBag.get()) bag->UpdateBag();
}

void Player::TeleportTo(eng::vec3 point) {
    PlayerController* pc = playerController.get();
    // The agent drives this transform, so it is off while the position jumps and resumes from the
    // new point.
    if (pc) pc->SetAgentEnabled(false);
    transform().SetPosition(point);
    if (pc) pc->SetAgentEnabled(true);
    for (auto& ref : bees) {
        Bee* bee = ref.get();
        if (!bee) continue;
        // The bees scatter within 5 units of a point 5 above him: with the keeper at height 0 they
        // appear between heights 0 and 10.
        bee->transform().SetPosition(transform().position() + eng::Random::insideUnitSphere() * 5.0f +
                                     eng::vec3(0, 5, 0));
        bee->CancelFlower();
        bee->ResetChangePositionCooldown();
    }
    if (pc) pc->CheckCollidersAfterArrival();
    playerTeleported.Invoke(*this);
}

void Player::LoadPosition() {
    PlayerDataManager& rec = Record();
    eng::vec3 saved(rec.playerPositionX, rec.playerPositionY, rec.playerPositionZ);
    // A record at exactly the origin counts as no saved position: he stays put and neither event
    // is raised. Otherwise playerTeleported comes first, from inside TeleportTo, then
    // positionLoaded.
    if (saved == eng::vec3(0.0f)) return;
    TeleportTo(saved);
    positionLoaded.Invoke(*this);
}
