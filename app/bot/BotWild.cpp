/*
 * Chooses a wild bee or a mergeable wild hive for the bot and walks the keeper to it.
 * WildBeeToTame and HiveToMerge read the shared view and pass over targets given up earlier; Tame
 * and Merge record those failures. ForgetWildLife drops both memories.
 */
#include "app/bot/BotWild.h"

#include <cmath>

#include "app/bot/BotPursuit.h"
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

Pursuit<Bee> wild;
GiveUps hivesLeft;

}  // namespace

Bee* WildBeeToTame(const Player& keeper) {
    // The view's list can be seconds old, so the state is checked again; a bee tamed since the
    // last scan must not be chosen.
    return Nearest(View().wildBees, keeper.transform().position(),
                   [](Bee& b) { return b.beeState == BeeState::Wild && !wild.left.Skipped(&b); });
}

void Tame(const Player& keeper, Bee& bee) {
    // The keeper is sent on only while Step agrees.
    if (wild.Step(bee, kTamePatience, kTameGiveUp)) WalkTo(keeper, bee.transform().position(), kUnderBee);
}

BuildingWildBeeHive* HiveToMerge() {
    for (const eng::Ref<BuildingWildBeeHive>& ref : View().hives) {
        BuildingWildBeeHive* h = ref.get();
        eng::Button* merge = h ? h->mergeButton.get() : nullptr;
        if (h && h->state() == WildHiveState::Available && merge && merge->interactable &&
            !hivesLeft.Skipped(h))
            return h;
    }
    return nullptr;
}

void Merge(const Player& keeper, BuildingWildBeeHive& hive) {
    if (VisitStation(keeper, hive, hive.mergeButton.get()) == Visit::Failed)
        hivesLeft.Skip(&hive, kHiveGiveUp);
}

void ForgetWildLife() {
    wild = {};
    hivesLeft.Clear();
}

}  // namespace bot
