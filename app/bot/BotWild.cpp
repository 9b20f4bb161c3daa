#include "app/bot/BotWild.h"

#include <cmath>

#include "app/bot/BotGiveUps.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotWorldView.h"
#include "bees/Bee.h"
#include "buildings/BuildingWildBeeHive.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "player/Player.h"

namespace bot {
namespace {

using eng::vec3;

constexpr float kUnderBee = 0.7f;
constexpr double kTamePatience = 15;  // walking there and standing under it
constexpr double kTameGiveUp = 120;
constexpr double kHiveGiveUp = 60;

struct Taming {
    eng::Ref<Bee> bee;
    double since = -1, lastStep = -1;  // a break of a second starts the count anew
    GiveUps beesLeft, hivesLeft;
} wild;

}  // namespace

Bee* WildBeeToTame(const Player& keeper) {
    vec3 at = keeper.transform().position();
    Bee* best = nullptr;
    float bestD = 0;
    for (const eng::Ref<Bee>& ref : View().wildBees) {
        Bee* b = ref.get();
        if (!b || b->beeState != BeeState::Wild || wild.beesLeft.Skipped(b)) continue;
        vec3 p = b->transform().position();
        if (!std::isfinite(p.x) || !std::isfinite(p.z)) continue;
        float d = glm::distance(at, p);
        if (!best || d < bestD) best = b, bestD = d;
    }
    return best;
}

void Tame(const Player& keeper, Bee& bee) {
    double now = eng::Time::time;
    if (wild.bee != &bee || now - wild.lastStep > 1) wild.bee = &bee, wild.since = now;
    wild.lastStep = now;
    if (now - wild.since > kTamePatience) {
        wild.beesLeft.Skip(&bee, kTameGiveUp);
        wild.bee.reset();
        return;
    }
    WalkTo(keeper, bee.transform().position(), kUnderBee);
}

BuildingWildBeeHive* HiveToMerge() {
    for (const eng::Ref<BuildingWildBeeHive>& ref : View().hives) {
        BuildingWildBeeHive* h = ref.get();
        eng::Button* merge = h ? h->mergeButton.get() : nullptr;
        if (h && h->state() == WildHiveState::Available && merge && merge->interactable &&
            !wild.hivesLeft.Skipped(h))
            return h;
    }
    return nullptr;
}

void Merge(const Player& keeper, BuildingWildBeeHive& hive) {
    if (VisitStation(keeper, hive, hive.mergeButton.get()) == Visit::Failed)
        wild.hivesLeft.Skip(&hive, kHiveGiveUp);
}

void ForgetWildLife() {
    wild = {};
}

}  // namespace bot
