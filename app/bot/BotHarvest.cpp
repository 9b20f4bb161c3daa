/*
 * Decides each frame where the harvesting keeper goes and when to leave a target. Harvest keeps
 * its current flower while that can be attacked; between flowers it first goes for far loose
 * honey, then takes the nearest flower from the world view. Timers for the standing and for the
 * honey walk live in one shared record, which ForgetFlowers resets. Once the keeper stands at a
 * flower, UseBoosters gets its turn, and it calls back into LivingFlowersNear.
 */
#include "app/bot/BotHarvest.h"

#include <cmath>
#include <limits>

#include "app/bot/BotBoosters.h"
#include "app/bot/BotGiveUps.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotWorldView.h"
#include "bees/HoneyBall.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "player/Player.h"
#include "world/Flower.h"

namespace bot {
namespace {

using eng::vec3;

constexpr float kFlowerReach = 1.6f;
constexpr double kNoDamageSeconds = 6;  // a flower losing no health this long is left
constexpr double kFlowerGiveUp = 60;
constexpr float kBallPull = 20;          // nearer balls fly to the keeper on their own
constexpr float kBallFar = 120;          // farther ones are not worth the walk
constexpr double kBallWalkSeconds = 10;  // honey that does not come within this is left
constexpr double kBallGiveUp = 60;

struct Harvesting {
    eng::Ref<Flower> flower;
    double since = -1;    // when the keeper began standing at this flower
    double healthAt = 0;  // its health then
    // The first is -1 while no honey walk is under way; until the second, a game time, loose honey
    // is ignored altogether.
    double ballWalkSince = -1, ballsLeftUntil = 0;
    GiveUps flowersLeft;
} harvest;

bool Finite(vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

Flower* NearestFlower(const Player& keeper) {
    vec3 at = keeper.transform().position();
    Flower* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const eng::Ref<Flower>& ref : View().flowers) {
        Flower* f = ref.get();
        if (!f || !f->CanBeAttacked() || harvest.flowersLeft.Skipped(f)) continue;
        vec3 p = f->transform().position();
        if (!Finite(p)) continue;
        float d = glm::distance(at, p);
        if (d < bestD) bestD = d, best = f;
    }
    return best;
}

// Picks the nearest collectable ball between 20 and 120 m away. A ball drops out of the choice as
// soon as the keeper is within 20 m, which ends the walk.
HoneyBall* FarLooseBall(const Player& keeper) {
    vec3 at = keeper.transform().position();
    HoneyBall* best = nullptr;
    float bestD = kBallFar;
    for (const eng::Ref<HoneyBall>& ref : LooseBalls()) {
        HoneyBall* b = ref.get();
        if (!b || b->honeyBallState != HoneyBallState::Loose || !b->isCollectable || !b->couldCollect)
            continue;
        float d = glm::distance(at, b->transform().position());
        if (d > kBallPull && d < bestD) bestD = d, best = b;
    }
    return best;
}

}  // namespace

void ForgetFlowers() {
    harvest = {};
}

void Harvest(const Player& keeper) {
    double now = eng::Time::time;
    Flower* f = harvest.flower.get();
    bool hasFlower = f && f->CanBeAttacked();
    // A flower in hand goes first, so honey does not pull the keeper away halfway through it.
    if (!hasFlower && now >= harvest.ballsLeftUntil)
        if (HoneyBall* ball = FarLooseBall(keeper)) {
            if (harvest.ballWalkSince < 0) harvest.ballWalkSince = now;
            // The reach of 15 m lies inside the 20 m pull, so the stick is not let go before the
            // ball is near enough to come.
            WalkTo(keeper, ball->transform().position(), kBallPull - 5);
            if (now - harvest.ballWalkSince > kBallWalkSeconds) {
                // The limit covers the whole walk, even if the nearest ball changes on the way,
                // and giving up applies to all loose honey, not just this ball.
                harvest.ballsLeftUntil = now + kBallGiveUp;
                harvest.ballWalkSince = -1;
            }
            return;
        }
    harvest.ballWalkSince = -1;
    if (!hasFlower) {
        f = NearestFlower(keeper);
        harvest.flower = f;
        harvest.since = -1;
    }
    if (!f) return Stand();
    if (!WalkTo(keeper, f->transform().position(), kFlowerReach)) {
        harvest.since = -1;
        return;
    }
    // Standing still: the keeper swings by himself. A flower that does not lose health is left.
    if (harvest.since < 0 || f->HP < harvest.healthAt) {
        // Each loss of health restarts the clock. A flower at 10 when the keeper arrives and at 8
        // three seconds later is left only if it stays at 8 for more than six seconds after that.
        harvest.since = now;
        harvest.healthAt = f->HP;
    } else if (now - harvest.since > kNoDamageSeconds) {
        // The flower must be on the list before it is dropped, or NearestFlower could choose it
        // again in the next frame.
        harvest.flowersLeft.Skip(f, kFlowerGiveUp);
        harvest.flower.reset();
        return;
    }
    UseBoosters(keeper);
}

// Flowers on the give-up list count here too, as only isAlive and the distance matter.
int LivingFlowersNear(const Player& keeper, float radius) {
    vec3 at = keeper.transform().position();
    int n = 0;
    for (const eng::Ref<Flower>& ref : View().flowers)
        if (Flower* f = ref.get(); f && f->isAlive && glm::distance(at, f->transform().position()) <= radius)
            ++n;
    return n;
}

void CountFlowers(int& alive, int& all) {
    alive = all = 0;
    for (const eng::Ref<Flower>& ref : View().flowers)
        if (Flower* f = ref.get()) {
            ++all;
            if (f->isAlive) ++alive;
        }
}

}  // namespace bot
