#pragma once
// The names a booster kind goes by outside the game: its report name and its "received once"
// preference key.
#include "data/GameTypes.h"

// Analytics name of a booster kind ("superspeed", "superpower").
const char* BoosterReportName(BoosterType type);
// The preference remembering that the player has received a booster of the kind.
const char* BoosterPickedKey(BoosterType type);
