// The stored fields of the progress record, in declaration order, each with the range the game
// can reach (RecordLimits.h holds the bounds). A field added to the record must be added here
// too, with its range; its stored name is its member name, and renaming a member orphans the
// entries already stored under the old name (they are ignored, the field starts at its default).
//
// A stored value outside its range is refused like a value of the wrong type: the record is
// damaged and the store recovers it from a backup. Why each range is what it is:
//   texts               at most 256 characters: variant names, version texts, the player's name.
//   time stamps         the DateTime calendar (0 = never); any device clock lies inside it.
//   levelTimeSpent      finite, within +-10^12 s: differences of clock readings, negative after
//                       the clock was set back (nothing guards against clock changes).
//   totalPlayTime       0 ... 10^12 s, the sum of frame times.
//   keeper position     finite, within 100 km of the origin; islands are about 60 m across and
//                       the keeper walks on their navigation mesh.
//   levelNumber         0 ... 10^6 islands, one per island change; randomLevelIndex likewise (an
//                       index among the island templates).
//   totalDifficulty     0 ... 10^9: 10^6 islands of the largest difficulty an island file may
//                       declare (1000), so flower levels (plus a tier) stay inside 32 bits.
//   gold, totalGoldEarned  finite and not negative; gold is clamped at 0 and changes that would
//                       make it non-finite are refused.
//   upgrade levels      0 ... 3000. Each purchase multiplies its price by about 1.2; at 3000 the
//                       price is about 10^240 gold and a few hundred levels later prices, bag
//                       capacity and damage pass the largest double: no balance pays for more.
//   hireBeePoints       0 ... 10^15: a hire adds (level + 1)^2, levels below 10^6.
//   hiredBeesCount      0 ... 10^9, one per hire.
//   offlineIncomeMultiplier  finite, 0 ... 10^6: 1.0 plus 0.05 per wild hive merged.
//   currencies          one entry per grade, at most 1000 grades; a grade is a flower level, an
//                       amount is more than 0 (emptied grades are removed) and at most 10^300, so
//                       the sum over every grade stays finite.
//   bees                one entry per bee kind (3), at most 1000 bees of a kind, levels within
//                       +-10^6 (the island's hire level is levelNumber / 2, merges add one; the
//                       hire rule takes levels of 0 or less as well).
//   id lists, respawns  at most 10,000 entries: the objects of one island.
//   boosters            one entry per booster type (2), stock 0 ... 10^6 (the use button takes one
//                       only when the stock is above 0).
#include "data/PlayerDataLayout.h"

#include <limits>

#include "data/DataManagerImpl.h"
#include "data/FieldLimits.h"
#include "data/RecordLimits.h"

namespace DataManagement {
namespace {

using namespace RecordLimits;
constexpr double kLargest = std::numeric_limits<double>::max();
Limit<eng::DateTime> InCalendar() {
    return Within(eng::DateTime{0}, eng::DateTime{kLastTick});
}

}  // namespace

const FieldTable<Currency>& Layout(Tag<Currency>) {
    static const FieldTable<Currency> t{"Currency",
                                        {MH_FIELD(Currency, currencyLevel, Between<int32_t>(0, kMaxGrade)),
                                         MH_FIELD(Currency, amount, Positive(kMaxHoney))}};
    return t;
}

const FieldTable<BeesData>& Layout(Tag<BeesData>) {
    static const FieldTable<BeesData> t{
        "BeesData",
        {MH_FIELD(BeesData, beeType),
         MH_FIELD(BeesData, levels, AtMostEntries<int32_t>(kMaxBeesPerKind, Between<int32_t>(-kMaxIslands, kMaxIslands)))}};
    return t;
}

const FieldTable<RespawnData>& Layout(Tag<RespawnData>) {
    static const FieldTable<RespawnData> t{
        "RespawnData", {MH_FIELD(RespawnData, flowerID), MH_FIELD(RespawnData, respawnTime, InCalendar())}};
    return t;
}

const FieldTable<BoosterData>& Layout(Tag<BoosterData>) {
    static const FieldTable<BoosterData> t{"BoosterData",
                                           {MH_FIELD(BoosterData, boosterType),
                                            MH_FIELD(BoosterData, count, Between<int32_t>(0, kMaxBoosters)),
                                            MH_FIELD(BoosterData, estimatedTime, InCalendar())}};
    return t;
}

const FieldTable<PlayerDataManager>& Layout(Tag<PlayerDataManager>) {
    using P = PlayerDataManager;
    static const FieldTable<P> t{
        "DataManagement.PlayerDataManager",
        {
            MH_FIELD(P, abVersion, AtMostChars(kMaxText)),
            MH_FIELD(P, appVersion, AtMostChars(kMaxText)),
            MH_FIELD(P, debugMode),
            MH_FIELD(P, playerName, AtMostChars(kMaxText)),
            MH_FIELD(P, isFirstLaunch),
            MH_FIELD(P, playTimeStart, InCalendar()),
            MH_FIELD(P, lastExitTime, InCalendar()),
            MH_FIELD(P, levelTimeSpent, Between(-kMaxSeconds, kMaxSeconds)),
            MH_FIELD(P, totalPlayTime, Between(0.0, kMaxSeconds)),
            MH_FIELD(P, playerPositionX, Between(-kMaxDistance, kMaxDistance)),
            MH_FIELD(P, playerPositionY, Between(-kMaxDistance, kMaxDistance)),
            MH_FIELD(P, playerPositionZ, Between(-kMaxDistance, kMaxDistance)),
            MH_FIELD(P, randomLevelIndex, Between<int32_t>(0, kMaxIslands)),
            MH_FIELD(P, levelNumber, Between<int32_t>(0, kMaxIslands)),
            MH_FIELD(P, totalDifficulty, Between<int32_t>(0, kMaxTotalDifficulty)),
            MH_FIELD(P, isBonusLevel),
            MH_FIELD(P, gold, Between(0.0, kLargest)),
            MH_FIELD(P, weaponLevel, Between<int32_t>(0, kMaxUpgradeLevel)),
            MH_FIELD(P, beePowerLevel, Between<int32_t>(0, kMaxUpgradeLevel)),
            MH_FIELD(P, hireBeePoints, Between<int64_t>(0, kMaxHirePoints)),
            MH_FIELD(P, hiredBeesCount, Between<int32_t>(0, kMaxHires)),
            MH_FIELD(P, bagLevel, Between<int32_t>(0, kMaxUpgradeLevel)),
            MH_FIELD(P, offlineIncomeMultiplier, Between(0.0f, kMaxIncomeMultiplier)),
            MH_FIELD(P, currencies, OnePer(&Currency::currencyLevel, "grade", kMaxGrades)),
            MH_FIELD(P, bees, OnePer(&BeesData::beeType, "bee kind", kBeeKinds)),
            MH_FIELD(P, tamedIDs, AtMostEntries<int32_t>(kMaxIds)),
            MH_FIELD(P, mergeIDs, AtMostEntries<int32_t>(kMaxIds)),
            MH_FIELD(P, chestIDs, AtMostEntries<int32_t>(kMaxIds)),
            MH_FIELD(P, respawns, AtMostEntries<RespawnData>(kMaxIds)),
            MH_FIELD(P, hasTeleportArtifact),
            MH_FIELD(P, boosters, OnePer(&BoosterData::boosterType, "booster type", kBoosterKinds)),
            MH_FIELD(P, totalGoldEarned, Between(0.0, kLargest)),
        }};
    return t;
}

template class DataManager<PlayerDataManager>;

}  // namespace DataManagement
