#pragma once
// Creates one bee in the world from its rarity's template (the catalogue's bee type row) and
// initialises it with the keeper, the rarity and the level. It is not added to the roster or the
// record: callers do that together, so the two stay equal. The keeper is passed in rather than
// looked up: at start-up the recorded bees come back before the keeper has announced himself.
#include "data/GameTypes.h"
#include "engine/core/Math.h"

class Bee;
class IKeeper;

Bee* SpawnBeeObject(IKeeper& keeper, BeeRarity beeType, eng::vec3 position, int level);
