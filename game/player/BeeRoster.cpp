/*
 * Keeps the keeper's bee list and the saved record in step while bees are added, removed or
 * merged. Merges are built from TakeBee and AddBee, so each step changes both sides, and both
 * merge rules finish by re-applying the level of the bees left in the roster.
 */
#include "player/BeeRoster.h"

#include "bees/Bee.h"
#include "bees/BeeSpawner.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "island/LevelManager.h"
#include "player/Player.h"

namespace BeeRoster {

int Count(const Player& keeper, int level, BeeRarity kind) {
    int n = 0;
    for (auto& r : keeper.bees)
        if (Bee* b = r.get(); b && b->level == level && b->beeType == kind) ++n;
    return n;
}

bool TakeBee(Player& keeper, int level, BeeRarity kind) {
    for (auto it = keeper.bees.begin(); it != keeper.bees.end(); ++it) {
        Bee* b = it->get();
        if (!b || b->level != level || b->beeType != kind) continue;
        // Erasing invalidates the iterator, so the function works on through `b` and returns
        // without resuming the loop.
        keeper.bees.erase(it);
        b->CancelFlower();
        eng::Destroy(b->object());
        Record().RemoveBee(kind, level);
        return true;
    }
    return false;
}

Bee* AddBee(Player& keeper, BeeRarity kind, int level, eng::vec3 position) {
    Bee* b = SpawnBeeObject(keeper, kind, position, level);
    // A failed spawn leaves both roster and record untouched.
    if (!b) return nullptr;
    keeper.bees.push_back(b);
    Record().AddBee(kind, level);
    return b;
}

void UpdatePlayersBees(Player& keeper) {
    Level* island = LevelManager::Instance().currentLevel.get();
    // Expects the island's hire level to be raised already: at hire level 3, the level 2 bees are
    // merged.
    int previous = (island ? island->hireBeeLevel : 0) - 1;
    eng::vec3 at = keeper.transform().position();
    int n = Count(keeper, previous, BeeRarity::Common);
    // With 7 bees, two groups of three make two new ones and the remaining single bee makes a
    // third. The count is taken before the loop because TakeBee shrinks the roster.
    for (int group = 0; group < n / 3; ++group) {
        for (int i = 0; i < 3; ++i) TakeBee(keeper, previous, BeeRarity::Common);
        AddBee(keeper, BeeRarity::Common, previous + 1, at);
    }
    int rest = Count(keeper, previous, BeeRarity::Common);
    if (rest > 0) {
        for (int i = 0; i < rest; ++i) TakeBee(keeper, previous, BeeRarity::Common);
        AddBee(keeper, BeeRarity::Common, previous + 1, at);
    }
    RecalculateAndUpdateBeesLevels(keeper);
}

void TryMergeTamedBees(Player& keeper, Bee& tamed) {
    int level = tamed.level;
    BeeRarity kind = tamed.beeType;
    // The tamed bee is included in the count, so 4 means three older bees besides it.
    if (Count(keeper, level, kind) > 3) {
        // The first matches in roster order are the oldest three, never the bee just tamed.
        for (int i = 0; i < 3; ++i) TakeBee(keeper, level, kind);
        AddBee(keeper, kind, level + 1, keeper.transform().position());
    }
    RecalculateAndUpdateBeesLevels(keeper);
}

void RecalculateAndUpdateBeesLevels(Player& keeper) {
    for (auto& r : keeper.bees)
        if (Bee* b = r.get()) b->UpdateLevel(b->level);
}

}  // namespace BeeRoster
