/*
 * Pays for honey balls that reach the seller: one trigger entry prices the ball, shows the
 * floating text, credits the record, tells the station and destroys the ball.
 */
#include "player/HoneySeller.h"

#include "balance/DataManager.h"
#include "balance/GameExtensions.h"
#include "bees/HoneyBall.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "player/Player.h"

void HoneySeller::OnTriggerEnter(eng::Collider& other) {
    HoneyBall* ball = other.object().GetComponentInParent<HoneyBall>();
    if (!ball || ball->honeyBallState != HoneyBallState::Selling) return;
    // Leaving Selling before the payment makes the check above reject a further entry by the same
    // ball.
    ball->honeyBallState = HoneyBallState::Loose;  // sold once only
    double gold = ball->value * DataManager::Instance().GetPriceByCurrencyType(ball->currencyLevel);
    // A price of zero shows no text, yet the sale is still announced.
    if (gold > 0) {
        Player* keeper = Player::Current();
        eng::vec3 at =
            (keeper ? keeper->transform().position() : transform().position()) + eng::vec3(0, 3, 0);
        const auto& sprites = DataManager::Instance().rewardSprites;
        floatingTextAsked.Invoke("+ " + GameExtensions::ToShortView(gold), at,
                                 sprites.empty() ? std::string() : sprites.front());
    }
    Record().ChangeGold(gold);
    currencySold.Invoke(ball->currencyLevel, gold);
    ball->DestroyThis();
}
