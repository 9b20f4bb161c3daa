#pragma once
// A model of an average player, used to check the designer data: it plays the islands with the
// real formulas and catalogue and reports when the first purchase happens and how many minutes
// each island takes. It plays as the autoplay bot plays the running game:
//
// - On arrival he walks the island once (booster pickups, the wild bees, the wild hives) and tames
//   its wild bees (the hives hold a Rare, an Epic, a Rare ... bee); the two boosters run from then,
//   and every three minutes he watches an advertisement for another power booster.
// - He harvests the island's flowers in the mix of tiers its file places (a flower's level is the
//   accumulated difficulty plus its tier), swinging at one flower at a time; his bees peck at a
//   standing bonus flower first and at the other standing flowers otherwise, Rare and Epic bees
//   with their area hit too. A harvested flower is back 300 s
//   later; when every flower is down he waits for the next.
// - He sells when the bag is full, when it has been filling for a minute, or when bag and gold
//   together pay the island; of every sale 40 % may go to upgrades (the cheapest first: hire,
//   weapon, bag, and bee power from the first hire on), the rest is saved. The island is paid from
//   all the gold as soon as the gold reaches its price.
// - The bees follow the game's rules: hired bees are of the island's hire level, three of them
//   merge into one of the next level when it rises, a wild hive turns three into one of the next
//   level, and a fourth tamed bee of a kind and level merges three into one of the next level.
// - On arrival he opens the island's chests: their gold (the island price over a whole number from
//   5 to 49, paid at the opening and again from the money window, twice again for an advertisement
//   when it is worth a twentieth of the price), their bees and their boosters, at the average of
//   the chests' sequences. Bonus flowers pay fifty flowers' honey for twenty flowers' health.
// - From the fifth island on, a bonus island follows every regular one (its index takes the place
//   of the regular island of that index, which is passed over), as the level manager plays them.
#include <cstddef>
#include <string>
#include <vector>

// How fast the player plays.
struct PacingPace {
    double hitInterval = 0.6;    // seconds per keeper swing
    double walkPerFlower = 2.5;  // seconds of walking from one flower to the next
    double tripSeconds = 16;     // a trip to the market and back, the sale included
    double tourSeconds = 20;     // the walk on arrival: pickups, wild bees, wild hives
    // Share of its pecks a bee gets in between its flights to the keeper: calibrated so that the
    // model's island times agree with the bot's at the shipped prices (content/README.md).
    double beeWork = 0.395;
    double areaFlowers = 6;      // flowers an area hit reaches (the bee's own among them)
    double advertEvery = 180;    // seconds between two power boosters taken for an advertisement
};

// One island as the model sees it.
struct PacingIsland {
    std::string name;  // the island file
    int difficulty = 1;
    bool bonus = false;
    std::vector<int> flowersPerTier;       // entry t: flowers of tier t (substitutes among them)
    std::vector<int> bonusFlowersPerTier;  // entry t: bonus flowers of tier t
    int wildHives = 0;                     // each with one wild bee
    // What its chests hold on average (each chest draws one of its sequences at every start):
    // rewards of each kind over all its chests.
    double chestGold = 0, chestBees = 0, chestSpeed = 0, chestPower = 0;
};

struct PacingResult {
    double firstPurchaseSeconds = -1;
    std::vector<double> islandMinutes;  // time spent on island i before its price was paid
    double honey = 0, bonusHoney = 0;   // harvested in all, and of that from bonus flowers
};

// Plays the islands in order on the settings and catalogue as they are (apply content and a
// variant first). Changes the progress record and the current island; the caller resets them.
// An island that takes longer than `giveUpMinutes` ends the run there (its time is what it took).
PacingResult RunPacing(const std::vector<PacingIsland>& islands, const PacingPace& pace,
                       double giveUpMinutes = 600);
// The island prices that make island i take `targetMinutes[i]` (as close as a price of two
// significant digits gets), each fitted on the play of the islands before it at their fitted
// prices; the islands before `from` keep their prices of the catalogue and are played at them.
// Changes the progress record and the current island as RunPacing does.
std::vector<double> FitIslandPrices(const std::vector<PacingIsland>& islands, const PacingPace& pace,
                                    const std::vector<double>& targetMinutes, std::size_t from = 0);
// `count` islands in the order the level manager plays them on the loaded content and the named
// variant: its island list (or the regular islands in the order of their file names), repeats of
// the list from index 2 on in turn past its end (the game draws them at random from the same
// range), and a bonus island after every regular island from the fifth island on.
std::vector<PacingIsland> PacingIslands(std::size_t count, const std::string& variant = "Control");
