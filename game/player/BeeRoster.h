#pragma once
// The keeper's bees exist twice: as bee objects in his `bees` list (the roster, in joining order)
// and as the record's level lists per rarity. These rules change both together and turn several
// bees into one of a higher level; after each rule every bee re-applies its level (size, material
// and power follow the island's hire level).
#include "data/GameTypes.h"
#include "engine/core/Math.h"

class Bee;
class Player;

namespace BeeRoster {

// Removes the first roster bee of that level and kind: out of the roster, destroyed, out of the
// record. Returns false when there is none.
bool TakeBee(Player& keeper, int level, BeeRarity kind);
// Spawns a bee and adds it to roster and record.
Bee* AddBee(Player& keeper, BeeRarity kind, int level, eng::vec3 position);
// The hire level rose: k Common bees of the previous hire level become ceil(k / 3) of the new one.
void UpdatePlayersBees(Player& keeper);
// A wild bee joined (already in roster and record): a fourth bee of its kind and level merges the
// three older ones into one of level + 1.
void TryMergeTamedBees(Player& keeper, Bee& tamed);
void RecalculateAndUpdateBeesLevels(Player& keeper);
int Count(const Player& keeper, int level, BeeRarity kind);

}  // namespace BeeRoster
