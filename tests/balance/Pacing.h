#pragma once
// A rough model of an average player, used to check the designer data: it plays the designed
// islands with the real formulas and catalogue and reports when the first purchase happens and how
// many minutes each island takes.
//
// Assumptions (see content/README.md): one keeper hit per 0.8 s and 1.5 s of walking per flower;
// a trip to the base and back with the sale costs 20 s; the keeper sells when the bag is full or
// holds what he is saving for; 40 % of every sale goes to upgrades (cheapest first: hire, weapon,
// bag, and bee power once there are bees), the rest is saved for the island; an island holds 40
// flowers that come back 300 s after they die, which caps the honey per second; every island has
// the island's difficulty (as designed), and flowers of the base level of the island
// (totalDifficulty, tier 0); common bees follow the hire level.
#include <cstddef>
#include <vector>

struct PacingResult {
    double firstPurchaseSeconds = -1;
    std::vector<double> islandMinutes;  // time spent on island i before its price was paid
};

// Plays one island per entry of `difficulties` (each island's `difficult`) on the settings and
// catalogue as they are (apply content and a variant first). Changes the progress record and the
// current island; the caller resets them.
PacingResult RunPacing(const std::vector<int>& difficulties);
// The difficulties of `islands` islands in play order: the designed regular islands
// (content/islands/Island*.json, in name order), then repeats of the templates from index 2 on in
// turn (the game draws them at random from the same range).
std::vector<int> IslandDifficulties(std::size_t islands);
