/*
 * Chases booster pickups and presses the HUD's booster buttons. The pickup functions share one
 * Pursuit: PickupToFetch reads its give-up list, FetchPickup times the chase and adds to that
 * list, and ForgetPickups clears both. UseBoosters takes its flower count from BotHarvest, its
 * rewarded offers from BotAds and its presses from BotHands.
 */
#include "app/bot/BotBoosters.h"

#include <cmath>

#include "app/bot/BotAds.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotHarvest.h"
#include "app/bot/BotPursuit.h"
#include "app/bot/BotWorldView.h"
#include "boosters/Booster.h"
#include "boosters/BoostersController.h"
#include "boosters/PickableBooster.h"
#include "boosters/UseBoosterButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "player/Player.h"

namespace bot {
namespace {

using eng::vec3;

constexpr float kAmongRadius = 8;
constexpr int kAmongCount = 4;
constexpr float kPickupReach = 0.8f;
constexpr double kPickupPatience = 30;  // walking and waiting; then the pickup is left a while
constexpr double kPickupGiveUp = 120;

Pursuit<PickableBooster> fetch;

// A keeper without the controller, or a controller without that kind, counts as not running.
bool Running(const Player& keeper, BoosterType type) {
    auto* controller = keeper.GetComponent<BoostersController>();
    Booster* b = controller ? controller->GetBooster(type) : nullptr;
    return b && b->isActivated;
}

}  // namespace

const char* BoosterName(int type) {
    return BoosterType(type) == BoosterType::Power ? "power" : "speed";
}

PickableBooster* PickupToFetch(const Player& keeper) {
    return Nearest(View().pickups, keeper.transform().position(),
                   [](PickableBooster& p) { return !p.isPicking && !fetch.left.Skipped(&p); });
}

void FetchPickup(const Player& keeper, PickableBooster& pickup) {
    // Step comes first so that walking and waiting use up the same patience. When it returns false
    // the pickup is already on the give-up list, so PickupToFetch passes over it.
    if (!fetch.Step(pickup, kPickupPatience, kPickupGiveUp)) return;
    if (pickup.isAutoPickable)
        WalkTo(keeper, pickup.transform().position(), kPickupReach);
    else if (VisitStation(keeper, pickup, pickup.button.get()) == Visit::Failed)
        fetch.left.Skip(&pickup, kPickupGiveUp);
}

void ForgetPickups() {
    fetch = {};
}

void UseBoosters(const Player& keeper) {
    if (!CanPress() || LivingFlowersNear(keeper, kAmongRadius) < kAmongCount) return;
    const WorldView& view = View();
    for (BoosterType type : {BoosterType::Power, BoosterType::Speed}) {
        UseBoosterButton* use = (type == BoosterType::Power ? view.usePower : view.useSpeed).get();
        if (!use || Running(keeper, type)) continue;
        eng::Button* button = use->GetComponent<eng::Button>();
        if (Record().GetBoosterCount(type) > 0) {
            // A refused press lets the loop try the other kind; one that went down holds the
            // pointer, so the call ends.
            if (Press(button)) return;
        } else if (MayTakeRewarded() && Press(button)) {
            // Called only after the press went down, because it marks an advertisement as pending
            // and starts the spacing to the next offer.
            RewardedRequested(std::string("a ") + BoosterName(int(type)) + " booster");
            return;
        }
    }
}

}  // namespace bot
