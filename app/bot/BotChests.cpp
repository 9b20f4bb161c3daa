/*
 * Finds the island's bonus chests, walks the keeper to one and reports those that open.
 * NoticeChests refreshes the lists that ChestToOpen chooses from, so it has to run before a chest
 * can be found. One shared record holds the current chests, what was seen of each, and the pursuit
 * with its give-up list; ForgetChests resets all of it.
 */
#include "app/bot/BotChests.h"

#include <string>
#include <vector>

#include "app/bot/BotHands.h"
#include "app/bot/BotLog.h"
#include "app/bot/BotPursuit.h"
#include "app/bot/BotWorldView.h"
#include "chests/BonusChest.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "island/Level.h"
#include "player/Player.h"

namespace bot {
namespace {

// The bot stands this far in front of the chest, outside its volume: a swing from inside the
// volume never enters it.
constexpr float kChestFront = 1.7f;
constexpr float kChestReach = 0.6f;
constexpr double kChestPatience = 40;
constexpr double kChestGiveUp = 120;
constexpr double kLookEvery = 5;

// Closed means the chest was closed when first seen and its opening has not been told yet.
struct Seen {
    eng::Ref<BonusChest> chest;
    bool closed = false;
};

struct Chests {
    std::vector<eng::Ref<BonusChest>> all;
    std::vector<Seen> seen;
    double lookedAt = -1;
    eng::Ref<Level> island;
    Pursuit<BonusChest> open;
} chests;

void Look() {
    Level* island = View().island.get();
    double now = eng::Time::time;
    // A changed island is searched at once; on the same island the search waits for kLookEvery.
    if (island == chests.island.get() && now - chests.lookedAt < kLookEvery) return;
    chests.island = island;
    chests.lookedAt = now;
    chests.all.clear();
    if (!island) return;
    for (BonusChest* c : island->object().GetComponentsInChildren<BonusChest>()) {
        chests.all.push_back(c);
        bool known = false;
        for (const Seen& s : chests.seen) known = known || s.chest.get() == c;
        // Entries outlive the rebuilt list above, so a later look does not reset them. A chest
        // already open at first sight is stored as not closed and is not announced.
        if (!known) chests.seen.push_back({c, c->state() == ChestState::Closed});
    }
}

void Tell(const BonusChest& chest) {
    std::string paid;
    for (const auto& reward : chest.createdRewards()) paid += (paid.empty() ? "" : ", ") + reward->Describe();
    Say("opened chest " + std::to_string(chest.chestID) + " on island " +
        std::to_string(Record().levelNumber + 1) + ": " + (paid.empty() ? "nothing" : paid));
}

}  // namespace

BonusChest* ChestToOpen(const Player& keeper) {
    return Nearest(chests.all, keeper.transform().position(),
                   [](BonusChest& c) { return c.CanBeAttacked() && !chests.open.left.Skipped(&c); });
}

void OpenChest(const Player& keeper, BonusChest& chest) {
    if (!chests.open.Step(chest, kChestPatience, kChestGiveUp)) return;
    // With a reach of 0.6 around a point 1.7 m ahead, the keeper stops roughly 1.1 to 2.3 m from
    // the chest's position.
    eng::vec3 front = chest.transform().position() + chest.transform().forward() * kChestFront;
    if (WalkTo(keeper, front, kChestReach)) Stand();
}

void NoticeChests() {
    Look();
    for (Seen& s : chests.seen) {
        BonusChest* c = s.chest.get();
        if (!c || !s.closed || c->state() == ChestState::Closed) continue;
        // Cleared before telling, so that each opening gives one line.
        s.closed = false;
        Tell(*c);
    }
}

void ForgetChests() {
    chests = {};
}

}  // namespace bot
