/*
 * Plays a list of islands with one model player, either to measure the minutes each takes at the
 * catalogue's prices or to search for prices that hit given minutes, and builds such a list from
 * the loaded content. The player's state passes from one island to the next, while each island
 * gets a new IslandPlay. Both runs work through the shared progress record and the level manager's
 * current island, which the formulas read. They set the current island first and clear it at the
 * end, but leave the record changed.
 */
#include "tests/game/balance/Pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/World.h"
#include "island/LevelManager.h"
#include "tests/game/balance/IslandPlay.h"

namespace {

// The model's island object, set as the current island for the formulas that read it.
Level& ModelIsland() {
    Level& level = eng::World::Get().CreateObject("PacingIsland").AddComponent<Level>();
    // The manager gets a plain pointer, so both callers set it back to null before they return.
    LevelManager::Instance().currentLevel = &level;
    return level;
}

// The first advertisement comes one full interval into the run, not at time 0. firstPurchase keeps
// its -1 until something is bought.
PacingPlayer StartingPlayer(const PacingPace& pace) {
    PacingPlayer p;
    p.nextAdvert = pace.advertEvery;
    return p;
}

// x must be above zero for the logarithm. For 1234 the unit is 10^(3 - 1) = 100, which gives 1200
// down and 1300 up.
double RoundToTwoDigits(double x, bool up) {
    double unit = std::pow(10.0, std::floor(std::log10(x)) - 1);
    return (up ? std::ceil(x / unit) : std::floor(x / unit)) * unit;
}

}  // namespace

PacingResult RunPacing(const std::vector<PacingIsland>& islands, const PacingPace& pace,
                       double giveUpMinutes) {
    PacingResult result;
    Level& level = ModelIsland();
    PacingPlayer p = StartingPlayer(pace);
    for (const PacingIsland& island : islands) {
        double start = p.t;
        // The price call below takes no arguments, so the record and the level must describe this
        // island before it. Play writes the same values itself, but only after the price is known.
        Record().levelNumber = p.levelNumber;
        Record().totalDifficulty = p.totalDifficulty;
        level.difficult = island.difficulty;
        double cost = DataManager::Instance().GetChangeLevelCost();
        bool paid = IslandPlay(p, island, pace, level).Play(cost, giveUpMinutes * 60);
        // Stored before the check, so an island given up on still has its time in the list. The
        // list is then shorter than the input.
        result.islandMinutes.push_back((p.t - start) / 60);
        if (!paid) break;
    }
    result.firstPurchaseSeconds = p.firstPurchase;
    result.honey = p.honey;
    result.bonusHoney = p.bonusHoney;
    LevelManager::Instance().currentLevel = nullptr;
    return result;
}

std::vector<double> FitIslandPrices(const std::vector<PacingIsland>& islands, const PacingPace& pace,
                                    const std::vector<double>& targetMinutes, std::size_t from) {
    std::vector<double> prices;
    Level& level = ModelIsland();
    PacingPlayer p = StartingPlayer(pace);
    // The shorter of the two lists ends the fit.
    for (size_t i = 0; i < islands.size() && i < targetMinutes.size(); ++i) {
        double target = targetMinutes[i] * 60;
        if (i < from) {
            Record().levelNumber = p.levelNumber;
            double price = DataManager::Instance().GetChangeLevelCost(p.levelNumber);
            IslandPlay(p, islands[i], pace, level).Play(price, 4 * target);
            prices.push_back(price);
            continue;
        }
        // Plays the island on a copy, so p stays as it was on arrival and trials can be repeated
        // at other prices. Play rewrites the record and the level from its player at the start, so
        // nothing needs resetting between trials. With `keep` the played copy is handed back.
        auto seconds = [&](double price, PacingPlayer* keep) {
            PacingPlayer trial = p;
            IslandPlay(trial, islands[i], pace, level).Play(price, 4 * target);
            if (keep) *keep = trial;
            return trial.t - p.t;
        };
        // The time on an island grows with its price: halve the range in log until it is narrow.
        double lo = 1, hi = 1e38;
        // Each pass halves the logarithm of hi / lo, so the range from 1 to 1e38 is narrow enough
        // after 17 passes and 100 is only a cap. A trial that gives up has run past 4 * target, so
        // it counts as too long and lowers hi.
        for (int n = 0; n < 100 && hi / lo > 1.001; ++n) {
            // The geometric mean is the middle in log: the first trial price is 1e19.
            double mid = std::sqrt(lo * hi);
            (seconds(mid, nullptr) < target ? lo : hi) = mid;
        }
        // Rounding can shift the time either way, so both neighbours are played and the closer one
        // wins, the lower price on a tie.
        double down = RoundToTwoDigits(lo, false), up = RoundToTwoDigits(lo, true);
        double price =
            std::abs(seconds(down, nullptr) - target) <= std::abs(seconds(up, nullptr) - target) ? down : up;
        // Played once more at the chosen price, this time to move p on, so that the next island
        // starts from this outcome.
        seconds(price, &p);
        prices.push_back(price);
    }
    LevelManager::Instance().currentLevel = nullptr;
    return prices;
}

std::vector<PacingIsland> PacingIslands(std::size_t count, const std::string& variant) {
    std::vector<PacingIsland> out;
    const BalanceContent* content = LoadedContent();
    if (!content) {
        ADD_FAILURE() << "no content loaded";
        return out;
    }
    // Wild hives are counted from WildHive1 upwards until a number is missing, so a gap in the
    // numbering ends the count.
    auto model = [](const IslandData& data) {
        PacingIsland island;
        island.name = data.name;
        island.difficulty = data.difficult;
        island.bonus = data.bonus;
        for (const IslandPatchData& p : data.patches) {
            // Tiers index the list directly; a tier without flowers stays at 0.
            if (island.flowersPerTier.size() <= size_t(p.tier))
                island.flowersPerTier.resize(size_t(p.tier) + 1);
            island.flowersPerTier[size_t(p.tier)] += p.count;
        }
        for (const IslandFlowerData& f : data.flowers) {
            bool bonus = f.flowerTemplate == kBonusFlowerTemplate;
            std::vector<int>& perTier = bonus ? island.bonusFlowersPerTier : island.flowersPerTier;
            if (perTier.size() <= size_t(f.tier)) perTier.resize(size_t(f.tier) + 1);
            ++perTier[size_t(f.tier)];
        }
        while (data.places.count("WildHive" + std::to_string(island.wildHives + 1))) ++island.wildHives;
        for (const IslandChestData& chest : data.chests)
            for (const std::vector<std::string>& sequence : chest.sequences) {
                // With four sequences each reward adds 0.25, and one listed twice in a sequence
                // adds it twice.
                double chance = 1.0 / double(chest.sequences.size());
                for (const std::string& reward : sequence) {
                    // Any reward other than gold, bee or speed is counted as power.
                    double& kind = reward == "gold"    ? island.chestGold
                                   : reward == "bee"   ? island.chestBees
                                   : reward == "speed" ? island.chestSpeed
                                                       : island.chestPower;
                    kind += chance;
                }
            }
        return island;
    };
    // Stays empty when the variant has no level list; the regular islands are then taken in
    // content order.
    std::vector<std::string> order;
    for (const VariantDef& v : content->variants)
        if (v.version == variant)
            for (const SubstitutionDef& s : v.substitutions)
                if (s.kind == SubstitutionDef::Kind::Levels) order = s.levels;
    std::vector<PacingIsland> regular;
    const IslandData* bonus = nullptr;
    for (const IslandData& data : content->islands) {
        if (data.bonus && !bonus) bonus = &data;  // the game draws one; the model takes the first
        if (order.empty() && !data.bonus) regular.push_back(model(data));
    }
    for (const std::string& name : order)  // the variant's list, in its order
        for (const IslandData& data : content->islands)
            if (name == data.name) regular.push_back(model(data));
    // Repeats start at index 2, so a third regular island must exist.
    if (regular.size() < 3 || !bonus) {
        ADD_FAILURE() << "the content needs 3 regular islands and a bonus island";
        return out;
    }
    bool lastWasBonus = false;
    // A bonus island uses up an index too: 0 to 3 are regular, 4 is a bonus, 5 takes regular[5], 6
    // is a bonus again, and regular[4] is never reached by index.
    for (size_t index = 0, next = 2; out.size() < count; ++index) {
        // Completing a regular island from the fourth on rolls a bonus island, which always comes.
        if (index >= 4 && !lastWasBonus) {
            out.push_back(model(*bonus));
            lastWasBonus = true;
            continue;
        }
        lastWasBonus = false;
        if (index < regular.size()) {
            out.push_back(regular[index]);
        } else {
            out.push_back(regular[next]);
            // With five regular islands the repeats run 2, 3, 4, 2 and so on.
            next = next + 1 < regular.size() ? next + 1 : 2;
        }
    }
    return out;
}
