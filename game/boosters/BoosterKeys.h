#pragma once
// The names a booster kind goes by outside the game: its report name and its "received once"
// preference key.
#include "data/GameTypes.h"
#include "data/PlayerSettings.h"

// Analytics name of a booster kind ("superspeed", "superpower").
const char* BoosterReportName(BoosterType type);
// The preference remembering that the player has received a booster of the kind, and its key.
const StoredNumber& BoosterPicked(BoosterType type);
const char* BoosterPickedKey(BoosterType type);
