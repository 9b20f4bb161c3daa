/*
 * Turns a honey ball that touches the trigger into gold. OnTriggerEnter filters, pays, announces
 * the sale and hands the ball to the Received hook; destroying it comes last, because those steps
 * still read it.
 */
#include "buildings/HoneySeller.h"

#include "balance/DataManager.h"
#include "bees/HoneyBall.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "player/Player.h"

double HoneySeller::Pay(HoneyBall& ball) {
    ball.honeyBallState = HoneyBallState::Loose;  // sold once only
    double gold = ball.value * DataManager::Instance().GetPriceByCurrencyType(ball.currencyLevel);
    Record().ChangeGold(gold);
    return gold;
}

void HoneySeller::OnTriggerEnter(eng::Collider& other) {
    HoneyBall* ball = other.object().GetComponentInParent<HoneyBall>();
    // Pay leaves the ball Loose, so a second contact with the same ball ends here.
    if (!ball || ball->honeyBallState != HoneyBallState::Selling) return;
    double gold = Pay(*ball);
    // A ball worth nothing raises no goldPaid, yet still counts as a sale below.
    if (gold > 0) {
        Player* keeper = Player::Current();
        eng::vec3 at =
            (keeper ? keeper->transform().position() : transform().position()) + eng::vec3(0, 3, 0);
        goldPaid.Invoke(gold, at);
    }
    currencySold.Invoke(ball->currencyLevel, gold);
    Received(*ball);
    ball->DestroyThis();
}
