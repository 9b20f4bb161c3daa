#pragma once
// A model of an average player, used to check the designer data: it plays the islands with the
// real formulas and catalogue and reports when the first purchase happens and how many minutes
// each island takes.
//
// The player keeps 40 % of every sale for upgrades (the cheapest first: hire, weapon, bag, and bee
// power once there are bees) and saves the rest for the island; he goes to the market when the bag
// is full or holds what he is saving for next. Honey comes from the keeper's hits and the bees'
// pecks on the island's flowers, in the mix of tiers the island file places (a flower's level is
// the accumulated difficulty plus its tier); a harvested flower is back 300 s later, and when every
// flower is down he waits for the next. Common bees follow the island's hire level.
#include <cstddef>
#include <vector>

// How fast the player plays.
struct PacingPace {
    double hitInterval = 1.2;    // seconds per keeper hit
    double walkPerFlower = 2.5;  // seconds of walking from one flower to the next
    double tripSeconds = 16;     // a trip to the market and back, the sale included
};

// One island as the model sees it.
struct PacingIsland {
    int difficulty = 1;
    std::vector<int> flowersPerTier;  // entry t: flowers of tier t
};

struct PacingResult {
    double firstPurchaseSeconds = -1;
    std::vector<double> islandMinutes;  // time spent on island i before its price was paid
};

// Plays the islands in order on the settings and
// catalogue as they are (apply content and a variant first). Changes the progress record and the
// current island; the caller resets them.
// An island that takes longer than `giveUpMinutes` ends the run there (its time is what it took).
PacingResult RunPacing(const std::vector<PacingIsland>& islands, const PacingPace& pace,
                       double giveUpMinutes = 600);
// `count` islands in play order: the regular islands of the loaded content (in the order of their
// file names), then repeats of the templates from index 2 on in turn (the game draws them at
// random from the same range).
std::vector<PacingIsland> PacingIslands(std::size_t count);
