/*
 * Turns honey from the record into flying balls and makes sure the carried honey is paid. Tick
 * picks a grade, decides whether this ball is empty or loaded, and takes the portion out of the
 * record; Launch builds the ball and remembers a loaded one. SettleLost and SettleAll go through
 * the remembered balls and pay those still unpaid, the first only when the seller is gone.
 */
#include "buildings/SellStream.h"

#include <algorithm>
#include <cmath>

#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "bees/HoneyBall.h"
#include "buildings/HoneySeller.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "world/SceneReferences.h"

void SellStream::Tick(int& honeyCounter, eng::Object& seller) {
    auto& r = Record();
    const Currency* honey = nullptr;
    for (const Currency& c : r.currencies)
        if (c.amount > 0) {
            honey = &c;
            break;
        }
    if (!honey) return;
    // Copied now because the pointer into the record may not survive the ChangeCurrency call
    // below.
    int level = honey->currencyLevel;
    const auto& settings = SettingsManager::Instance();
    // With sellEveryHoney at 5, ticks one to four send empty balls and the fifth resets the
    // counter and carries honey.
    if (++honeyCounter < settings.sellEveryHoney) {
        Launch(level, 0, seller);
        return;
    }
    honeyCounter = 0;
    double capacity = 0;
    if (Player* p = Player::Current())
        if (p->honeyBag) capacity = p->honeyBag->capacity;
    // A bag capacity of 100 and a portionPerPiece of 10 give at most 10 units; if the grade holds
    // only 3, the portion is 3.
    double portion = std::min(honey->amount, capacity / settings.portionPerPiece);
    if (settings.alwaysInteger) portion = std::ceil(portion);
    r.ChangeCurrency(level, -portion);  // `honey` may be gone from here on
    if (portion > 0.001) Launch(level, portion, seller);
}

void SellStream::Launch(int currencyLevel, double value, eng::Object& seller) {
    const SceneReferences* scene = SceneReferences::Source();
    Player* keeper = Player::Current();
    if (!scene || !keeper) return;
    eng::vec3 from = keeper->transform().position();
    if (PlayerController* pc = keeper->playerController.get(); pc && pc->collectPoint)
        from = pc->collectPoint->transform.position();
    from += eng::Random::onUnitSphere() * 0.5f;
    eng::Object* o = eng::Instantiate(scene->HoneyBallTemplate(), from);
    HoneyBall* ball = o ? o->GetComponent<HoneyBall>() : nullptr;
    if (!ball) return;
    ball->Init(currencyLevel, value, nullptr, false);
    ball->ShowGrade(currencyLevel);
    ball->value = value;
    ball->honeyBallState = HoneyBallState::Selling;
    if (auto* rb = o->GetComponent<eng::Rigidbody>()) rb->SetKinematic(true);
    ball->SetDestination(seller);
    ball->moveSpeed /= 2;
    // Empty balls cost nothing when lost; only the ones carrying honey are watched.
    if (value > 0) inFlight_.push_back(ball);
}

namespace {
// A ball counts as unpaid only while it exists and is still Selling; a destroyed ball or one in
// another state needs no payment.
bool Unpaid(const eng::Ref<HoneyBall>& ref) {
    const HoneyBall* b = ref.get();
    return b && b->honeyBallState == HoneyBallState::Selling;
}
void Settle(HoneyBall& ball) {
    HoneySeller::Pay(ball);
    ball.DestroyThis();
}
}  // namespace

void SellStream::SettleLost() {
    for (auto& ref : inFlight_)
        if (Unpaid(ref) && !ref->destination) Settle(*ref);
    // Pay sets a ball Loose, so those settled just above drop out here together with the ones paid
    // or destroyed elsewhere.
    std::erase_if(inFlight_, [](const eng::Ref<HoneyBall>& ref) { return !Unpaid(ref); });
}

void SellStream::SettleAll() {
    // The world's own teardown takes the catalogue with it; nothing is left to pay then.
    if (DataManager::Existing())
        for (auto& ref : inFlight_)
            if (Unpaid(ref)) Settle(*ref);
    inFlight_.clear();
}
