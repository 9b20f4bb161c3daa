/*
 * Tests the running game against its own rules and can also put its state into one line of text. A
 * check runs from the saved record to the keeper's bag, the bees, the flowers and the loose honey
 * balls, and the first failure ends it. The order matters: the bee comparison can name each kind
 * only because unknown kinds in the record and the roster have been refused before it. The
 * description runs none of these checks, so it copes with unknown kinds and a missing keeper by
 * itself.
 */
#include "frame/WorldCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "bees/Bee.h"
#include "bees/HoneyBall.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "flow/GameManager.h"
#include "island/Level.h"
#include "island/LevelManager.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "world/Flower.h"

using eng::CheckNumber;
using eng::CheckResult;

namespace {

// Honey a bag may hold over its capacity: what summing the grades in another order can add.
constexpr double kBagTolerance = 1e-6;

// Null for a value that is none of the kinds, which the checks use as their test of a valid kind.
// A new kind needs a case here, or every record and roster holding it fails.
const char* KindName(BeeRarity r) {
    switch (r) {
        case BeeRarity::Common:
            return "Common";
        case BeeRarity::Rare:
            return "Rare";
        case BeeRarity::Epic:
            return "Epic";
    }
    return nullptr;
}

// Null for an unknown state; the caller then prints the number instead.
const char* StateName(BeeState s) {
    switch (s) {
        case BeeState::Following:
            return "Following";
        case BeeState::Reserved:
            return "Reserved";
        case BeeState::Returning:
            return "Returning";
        case BeeState::Loaded:
            return "Loaded";
        case BeeState::Wild:
            return "Wild";
    }
    return nullptr;
}

std::string Named(const char* type, const eng::Component& c) {
    return std::string(type) + " '" + eng::ObjectPath(c.object()) + "'";
}

// --- the record ------------------------------------------------------------------------------

CheckResult CheckRecord(const PlayerDataManager& r) {
    // Amounts and counters: finite and never below zero.
    const std::pair<const char*, double> amounts[] = {
        {"gold", r.gold},
        {"totalGoldEarned", r.totalGoldEarned},
        {"totalPlayTime", r.totalPlayTime},
        {"levelTimeSpent", r.levelTimeSpent},
        {"offlineIncomeMultiplier", r.offlineIncomeMultiplier},
        {"levelNumber", r.levelNumber},
        {"randomLevelIndex", r.randomLevelIndex},
        {"totalDifficulty", r.totalDifficulty},
        {"weaponLevel", r.weaponLevel},
        {"beePowerLevel", r.beePowerLevel},
        {"bagLevel", r.bagLevel},
        {"hireBeePoints", double(r.hireBeePoints)},
        {"hiredBeesCount", r.hiredBeesCount},
    };
    // The finite test is needed beside the sign test: NaN compares false with everything, so
    // "value < 0" alone would let it pass.
    for (const auto& [field, value] : amounts)
        if (!std::isfinite(value) || value < 0)
            return CheckResult::Fail(std::string("record ") + field + " is " + CheckNumber(value));
    // Coordinates may be negative, so here only NaN and infinity fail.
    for (const auto& [field, value] : {std::pair<const char*, float>{"playerPositionX", r.playerPositionX},
                                       {"playerPositionY", r.playerPositionY},
                                       {"playerPositionZ", r.playerPositionZ}})
        if (!std::isfinite(value))
            return CheckResult::Fail(std::string("record ") + field + " is " + CheckNumber(value));
    for (size_t i = 0; i < r.currencies.size(); ++i) {
        const Currency& c = r.currencies[i];
        std::string at = "record currencies[" + std::to_string(i) + "]";
        if (c.currencyLevel < 0)
            return CheckResult::Fail(at + ".currencyLevel is " + std::to_string(c.currencyLevel));
        if (!std::isfinite(c.amount) || c.amount < 0)
            return CheckResult::Fail(at + ".amount (grade " + std::to_string(c.currencyLevel) + ") is " +
                                     CheckNumber(c.amount));
    }
    for (size_t i = 0; i < r.bees.size(); ++i) {
        std::string at = "record bees[" + std::to_string(i) + "]";
        // Refusing unknown kinds here is what lets CensusText name every kind of the record later
        // on.
        if (!KindName(r.bees[i].beeType))
            return CheckResult::Fail(at + ".beeType is " + std::to_string(int(r.bees[i].beeType)));
        for (size_t k = 0; k < r.bees[i].levels.size(); ++k)
            if (r.bees[i].levels[k] < 0)
                return CheckResult::Fail(at + ".levels[" + std::to_string(k) + "] is " +
                                         std::to_string(r.bees[i].levels[k]));
    }
    for (size_t i = 0; i < r.boosters.size(); ++i)
        if (r.boosters[i].count < 0)
            return CheckResult::Fail("record boosters[" + std::to_string(i) + "].count is " +
                                     std::to_string(r.boosters[i].count));
    return CheckResult::Pass();
}

// --- bees ------------------------------------------------------------------------------------

// Tamed or hired: not Wild, or with an owner. The taming turn gives the owner a moment after the
// state, so a bee in its turn counts as owned already.
bool IsOwned(const Bee& b) {
    return b.beeState != BeeState::Wild || b.owner;
}

// Goes by state or owner, so a bee in its taming turn, no longer Wild but without an owner yet, is
// listed too.
std::vector<Bee*> OwnedBeesInWorld() {
    std::vector<Bee*> out;
    for (Bee* b : eng::World::Get().FindObjectsOfType<Bee>(true))
        if (IsOwned(*b)) out.push_back(b);
    return out;
}

// Levels per kind, each list sorted: two of these are equal when they hold the same bees.
using BeeCensus = std::map<BeeRarity, std::vector<int>>;

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string s;
    for (const std::string& p : parts) {
        // The separator goes in front of a part once there is text before it, so "0" and "2"
        // joined by a comma give "0,2" with none at either end.
        if (!s.empty()) s += separator;
        s += p;
    }
    return s;
}

// Two Common bees of levels 0 and 2 and a Rare one of level 1 read "Common [0,2] Rare [1]"; an
// empty census reads "none". Every kind must be a known one, since KindName's null can't be made
// into a string.
std::string CensusText(const BeeCensus& census) {
    std::vector<std::string> kinds;
    for (const auto& [kind, levels] : census) {
        std::vector<std::string> each;
        for (int level : levels) each.push_back(std::to_string(level));
        kinds.push_back(std::string(KindName(kind)) + " [" + Join(each, ",") + "]");
    }
    return kinds.empty() ? "none" : Join(kinds, " ");
}

// Works on its own copy and leaves the caller's census as it was.
BeeCensus Sorted(BeeCensus c) {
    for (auto it = c.begin(); it != c.end();) {
        std::sort(it->second.begin(), it->second.end());
        // A kind with an empty list is dropped because map equality compares keys too: it would
        // differ from a census that lacks the kind, though both hold the same bees. Taking the
        // iterator from erase keeps the loop valid after a removal.
        it = it->second.empty() ? c.erase(it) : std::next(it);
    }
    return c;
}

// Tests what one roster entry can show by itself: kind, level, state and owner. Duplicates and the
// match with the world and the record are left to CheckBees.
CheckResult CheckRosterBee(const Bee& bee, size_t index, const Player& keeper) {
    std::string who = Named("Bee", bee) + " (roster #" + std::to_string(index) + ")";
    if (!KindName(bee.beeType))
        return CheckResult::Fail(who + " beeType is " + std::to_string(int(bee.beeType)));
    if (bee.level < 0) return CheckResult::Fail(who + " level is " + std::to_string(bee.level));
    // Reserved and Wild are both refused: a bee may enter the roster only once it follows, returns
    // or carries a load.
    bool ownedState = bee.beeState == BeeState::Following || bee.beeState == BeeState::Returning ||
                      bee.beeState == BeeState::Loaded;
    if (!ownedState) {
        const char* name = StateName(bee.beeState);
        return CheckResult::Fail(who + " beeState is " + (name ? name : std::to_string(int(bee.beeState))));
    }
    if (bee.owner == &keeper) return CheckResult::Pass();
    if (!bee.owner) {
        // A missing owner is accepted only while the bee has a routine running; once none is left,
        // nothing on the bee is going to set the owner, and it fails.
        if (eng::World::Get().RoutinesOf(bee).count > 0) return CheckResult::Pass();  // its taming turn
        return CheckResult::Fail(who + " owner is none");
    }
    // The owner is held by a type that need not be a component, so the cast decides whether the
    // message can give an object path.
    const auto* other = dynamic_cast<const eng::Component*>(bee.owner.get());
    return CheckResult::Fail(who + " owner is " + (other ? Named("Player", *other) : std::string("another keeper")) +
                             ", not the keeper");
}

// Compares three views of the same bees. Each roster entry must be valid and unique, each owned
// bee in the world must be in the roster, and the record must hold the same kinds and levels as
// the roster.
CheckResult CheckBees(const PlayerDataManager& r, const Player& keeper) {
    std::vector<const Bee*> roster;
    BeeCensus rosterCensus;
    for (size_t i = 0; i < keeper.bees.size(); ++i) {
        // An empty handle and an object that is not a Bee both come out null here, so one test
        // covers the two.
        const Bee* bee = dynamic_cast<const Bee*>(keeper.bees[i].get());
        if (!bee)
            return CheckResult::Fail("the keeper's roster #" + std::to_string(i) + " is not a living bee");
        if (std::find(roster.begin(), roster.end(), bee) != roster.end())
            return CheckResult::Fail(Named("Bee", *bee) + " is in the keeper's roster twice");
        if (CheckResult res = CheckRosterBee(*bee, i, keeper); !res.ok) return res;
        roster.push_back(bee);
        rosterCensus[bee->beeType].push_back(bee->level);
    }
    for (const Bee* bee : eng::World::Get().FindObjectsOfType<Bee>(true)) {
        // Comes before the roster test because such a bee counts as owned as well, and would
        // otherwise get the less exact message below.
        if (bee->beeState == BeeState::Wild && bee->owner)
            return CheckResult::Fail(Named("Bee", *bee) + " is Wild but has an owner");
        // A bee owned by some other keeper fails here too, so the rule holds for a world with a
        // single keeper.
        if (IsOwned(*bee) && std::find(roster.begin(), roster.end(), bee) == roster.end())
            return CheckResult::Fail(Named("Bee", *bee) + " is owned (" +
                                     (bee->owner ? "has an owner" : "not Wild") +
                                     ") but not in the keeper's roster");
    }

    BeeCensus recordCensus;
    // Each level in an entry stands for one bee: a Common entry with levels 0, 0 and 3 adds three
    // bees.
    for (const BeesData& entry : r.bees)
        for (int level : entry.levels) recordCensus[entry.beeType].push_back(level);
    // Record and roster may list their bees in different orders, so both are sorted first: levels
    // 2, 0 and 0, 2 are equal, while 0, 2 and 0, 1 are not.
    BeeCensus inRecord = Sorted(recordCensus), inRoster = Sorted(rosterCensus);
    if (inRecord != inRoster)
        return CheckResult::Fail("record bees " + CensusText(inRecord) + " differ from the keeper's roster " +
                                 CensusText(inRoster));
    return CheckResult::Pass();
}

// --- flowers and honey balls -----------------------------------------------------------------

CheckResult CheckFlowers() {
    // A living flower needs finite health above zero. A dead one needs a timed wait that ends
    // within the respawn time, or it would stay dead or come back late.
    for (Flower* f : eng::World::Get().FindObjectsOfType<Flower>(true)) {
        if (f->isAlive) {
            if (!std::isfinite(f->HP) || f->HP <= 0)
                return CheckResult::Fail(Named("Flower", *f) + " is alive with HP " + CheckNumber(f->HP));
            continue;
        }
        eng::World::RoutineWaits waits = eng::World::Get().RoutinesOf(*f);
        // A wait that is not finite means no timer is counting down for this flower. It is tested
        // first so that it gets its own message rather than the one for a long wait.
        if (!std::isfinite(waits.gameSecondsLeft))
            return CheckResult::Fail(Named("Flower", *f) + " is dead with no respawn timer running");
        if (waits.gameSecondsLeft > Flower::kRespawnSeconds)
            return CheckResult::Fail(Named("Flower", *f) + " is dead and respawns only in " +
                                     CheckNumber(waits.gameSecondsLeft) + " s");
    }
    return CheckResult::Pass();
}

// Opposite corners in world space, with sides along the axes; a point exactly on a side counts as
// inside.
struct Box {
    eng::vec3 lo, hi;
};

// The island's box: the square of its sea floor, from 1 m under the floor up as high as the square
// is wide. The island builder lays the floor under the whole sea so that pieces flung off the
// island come to rest on it; a ball outside that square has left the world.
CheckResult IslandBox(Box& box) {
    LevelManager* lm = LevelManager::Existing();
    Level* level = lm ? lm->currentLevel.get() : nullptr;
    if (!level) return CheckResult::Fail("the game scene has no current island");
    eng::Transform* floor = level->transform().Find("SeaFloor");
    eng::BoxCollider* col = floor ? floor->object().GetComponent<eng::BoxCollider>() : nullptr;
    if (!col)
        return CheckResult::Fail(Named("Level", *level) + " has no SeaFloor box to bound its honey balls");
    // Half the floor's size in world units. This fits a floor that is not rotated and a collider
    // centred on its object, as neither a rotation nor a collider offset enters the sum.
    eng::vec3 half = col->size() * floor->lossyScale() * 0.5f;
    eng::vec3 at = floor->position();
    // A floor of 100 by 1 by 100 centred at height -2 has halves 50, 0.5 and 50, so the box runs
    // from height -3.5 up to 98.5.
    box.lo = {at.x - half.x, at.y - half.y - 1.0f, at.z - half.z};
    box.hi = {at.x + half.x, at.y + half.y + 2.0f * std::max(half.x, half.z), at.z + half.z};
    return CheckResult::Pass();
}

std::string Vec(eng::vec3 v) {
    std::string s = "(";
    s += Join({CheckNumber(v.x), CheckNumber(v.y), CheckNumber(v.z)}, ", ");
    return s += ")";
}

CheckResult CheckHoneyBalls() {
    std::vector<HoneyBall*> balls = eng::World::Get().FindObjectsOfType<HoneyBall>(true);
    // Without balls the island is not looked up, so a scene with no current island or sea floor
    // still passes this step.
    if (balls.empty()) return CheckResult::Pass();
    Box box;
    if (CheckResult r = IslandBox(box); !r.ok) return r;
    for (HoneyBall* b : balls) {
        eng::vec3 p = b->transform().position();
        // The finite test can't be dropped: a NaN coordinate is neither less nor greater than a
        // bound and would count as inside.
        if (!eng::NonFinite(p).empty() || glm::any(glm::lessThan(p, box.lo)) ||
            glm::any(glm::greaterThan(p, box.hi)))
            return CheckResult::Fail(Named("HoneyBall", *b) + " position " + Vec(p) +
                                     " is outside the island's box " + Vec(box.lo) + " to " + Vec(box.hi));
    }
    return CheckResult::Pass();
}

// Seconds left on a booster at `now`; 0 once it ended. At the end of a run it is the time a
// restart resumes: the record's end minus now, narrowed to a 32-bit float and added back in whole
// ticks (BoostersController::Init), so that the next start shows the same figure.
double BoosterSecondsLeft(const BoosterData& b, eng::DateTime now, StateMoment moment) {
    // Negative once the booster has ended; each of the two paths below turns that into 0.
    double left = b.estimatedTime.SecondsSince(now);
    if (moment == StateMoment::Start) return std::max(left, 0.0);
    // The narrowing is visible in the figure: floats near 1234 lie about 0.00012 apart, so
    // 1234.56789 s becomes about 1234.567871 s. Printing the double instead would not match the
    // next start.
    float resumed = static_cast<float>(left);
    if (resumed <= 0) return 0;
    return now.AddSeconds(resumed).SecondsSince(now);
}

const char* BoosterName(BoosterType t) {
    switch (t) {
        case BoosterType::Speed:
            return "Speed";
        case BoosterType::Power:
            return "Power";
    }
    return "?";
}

}  // namespace

CheckResult CheckGame() {
    const PlayerDataManager& r = Record();
    if (CheckResult res = CheckRecord(r); !res.ok) return res;
    Player* keeper = GameManager::Keeper();
    if (!keeper) return CheckResult::Fail("the game scene has no keeper");
    if (HoneyBag* bag = keeper->honeyBag.get()) {
        double held = r.GetCurrenciesCount();
        // The tolerance grows with the capacity but never falls below that of a capacity of 1: a
        // bag of 2000 may hold 2000.002, and one of 0.5 may exceed it by 0.000001. The honey is
        // counted from the record, while the bag supplies only its capacity.
        if (held > bag->capacity + kBagTolerance * std::max(1.0, bag->capacity))
            return CheckResult::Fail(Named("HoneyBag", *bag) + " holds " + CheckNumber(held) +
                                     " honey, over its capacity " + CheckNumber(bag->capacity));
    } else {
        return CheckResult::Fail(Named("Player", *keeper) + " has no honey bag");
    }
    // Must come after CheckRecord, whose refusal of unknown kinds the bee comparison relies on.
    if (CheckResult res = CheckBees(r, *keeper); !res.ok) return res;
    if (CheckResult res = CheckFlowers(); !res.ok) return res;
    return CheckHoneyBalls();
}

CheckResult CheckWorld() {
    // Broken transforms are reported ahead of any game rule, so a bad position shows up as itself
    // and not as a ball outside the island.
    if (CheckResult r = eng::CheckTransforms(); !r.ok) return r;
    return CheckGame();
}

std::string DescribeWorldState(StateMoment moment) {
    const PlayerDataManager& r = Record();
    Player* keeper = GameManager::Keeper();
    std::vector<std::pair<BeeRarity, int>> bees;
    int owned = 0;
    for (const Bee* b : OwnedBeesInWorld()) {
        bees.push_back({b->beeType, b->level});
        // Counts only bees whose owner is this keeper, so the number can be lower than the list is
        // long: a bee still in its taming turn is listed but not counted. Without a keeper it
        // stays 0.
        if (keeper && b->owner == keeper) ++owned;
    }
    // Sorted by kind, then level, so the order in which the world returns its bees does not change
    // the text.
    std::sort(bees.begin(), bees.end());
    std::vector<std::string> beeList;
    for (const auto& [kind, level] : bees) {
        const char* name = KindName(kind);
        beeList.push_back(std::string(name ? name : "?") + ":" + std::to_string(level));
    }
    // Read once, so that all boosters are measured against the same moment.
    eng::DateTime now = eng::Clock::UtcNow();
    std::vector<std::string> boosters;
    for (const BoosterData& b : r.boosters) {
        char left[48];
        std::snprintf(left, sizeof left, "%.7f", BoosterSecondsLeft(b, now, moment));
        boosters.push_back(std::string(BoosterName(b.boosterType)) + ":" + left);
    }
    char head[256];
    // Seventeen significant digits are enough to tell any two different doubles apart, so even the
    // smallest change in gold or honey shows. The island number counts from one: levelNumber 0
    // prints as island 1.
    std::snprintf(head, sizeof head, "island %d, gold %.17g, honey %.17g, bee power %d, bag %d, weapon %d",
                  r.levelNumber + 1, r.gold, r.GetCurrenciesCount(), r.beePowerLevel, r.bagLevel,
                  r.weaponLevel);
    // Boosters keep the record's order, unlike the bees, so the same boosters stored in another
    // order give a different text.
    return std::string(head) + ", bees [" + Join(beeList, ",") + "] owned " + std::to_string(owned) +
           ", boosters [" + Join(boosters, ",") + "]";
}
