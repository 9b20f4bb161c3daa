#include "app/bot/BotBoosters.h"

#include <cmath>

#include "app/bot/BotAds.h"
#include "app/bot/BotGiveUps.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotHarvest.h"
#include "app/bot/BotWorldView.h"
#include "boosters/Booster.h"
#include "boosters/BoosterHud.h"
#include "boosters/BoostersController.h"
#include "boosters/PickableBooster.h"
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

struct Fetching {
    eng::Ref<PickableBooster> pickup;
    double since = -1, lastStep = -1;  // since: this fetch began (a break of a second starts anew)
    GiveUps left;
} fetch;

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
    vec3 at = keeper.transform().position();
    PickableBooster* best = nullptr;
    float bestD = 0;
    for (const eng::Ref<PickableBooster>& ref : View().pickups) {
        PickableBooster* p = ref.get();
        if (!p || p->isPicking || fetch.left.Skipped(p)) continue;
        vec3 where = p->transform().position();
        if (!std::isfinite(where.x) || !std::isfinite(where.z)) continue;
        float d = glm::distance(at, where);
        if (!best || d < bestD) best = p, bestD = d;
    }
    return best;
}

void FetchPickup(const Player& keeper, PickableBooster& pickup) {
    double now = eng::Time::time;
    if (fetch.pickup != &pickup || now - fetch.lastStep > 1) fetch.pickup = &pickup, fetch.since = now;
    fetch.lastStep = now;
    if (now - fetch.since > kPickupPatience) {
        fetch.left.Skip(&pickup, kPickupGiveUp);
        fetch.pickup.reset();
        return;
    }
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
            if (Press(button)) return;
        } else if (MayTakeRewarded() && Press(button)) {
            RewardedRequested(std::string("a ") + BoosterName(int(type)) + " booster");
            return;
        }
    }
}

}  // namespace bot
