// The stored fields of the progress record, in declaration order. A field added to the record
// must be added here too; its stored name is its member name, and renaming a member orphans the
// entries already stored under the old name (they are ignored, the field starts at its default).
#include "data/PlayerDataLayout.h"

#include "data/DataManagerImpl.h"

namespace DataManagement {

const FieldTable<Currency>& Layout(Tag<Currency>) {
    static const FieldTable<Currency> t{"Currency",
                                        {MH_FIELD(Currency, currencyLevel), MH_FIELD(Currency, amount)}};
    return t;
}

const FieldTable<BeesData>& Layout(Tag<BeesData>) {
    static const FieldTable<BeesData> t{"BeesData",
                                        {MH_FIELD(BeesData, beeType), MH_FIELD(BeesData, levels)}};
    return t;
}

const FieldTable<RespawnData>& Layout(Tag<RespawnData>) {
    static const FieldTable<RespawnData> t{
        "RespawnData", {MH_FIELD(RespawnData, flowerID), MH_FIELD(RespawnData, respawnTime)}};
    return t;
}

const FieldTable<BoosterData>& Layout(Tag<BoosterData>) {
    static const FieldTable<BoosterData> t{"BoosterData",
                                           {MH_FIELD(BoosterData, boosterType), MH_FIELD(BoosterData, count),
                                            MH_FIELD(BoosterData, estimatedTime)}};
    return t;
}

const FieldTable<PlayerDataManager>& Layout(Tag<PlayerDataManager>) {
    using P = PlayerDataManager;
    static const FieldTable<P> t{"DataManagement.PlayerDataManager",
                                 {
                                     MH_FIELD(P, abVersion),
                                     MH_FIELD(P, appVersion),
                                     MH_FIELD(P, debugMode),
                                     MH_FIELD(P, playerName),
                                     MH_FIELD(P, isFirstLaunch),
                                     MH_FIELD(P, playTimeStart),
                                     MH_FIELD(P, lastExitTime),
                                     MH_FIELD(P, levelTimeSpent),
                                     MH_FIELD(P, totalPlayTime),
                                     MH_FIELD(P, playerPositionX),
                                     MH_FIELD(P, playerPositionY),
                                     MH_FIELD(P, playerPositionZ),
                                     MH_FIELD(P, randomLevelIndex),
                                     MH_FIELD(P, levelNumber),
                                     MH_FIELD(P, totalDifficulty),
                                     MH_FIELD(P, isBonusLevel),
                                     MH_FIELD(P, gold),
                                     MH_FIELD(P, weaponLevel),
                                     MH_FIELD(P, beePowerLevel),
                                     MH_FIELD(P, hireBeePoints),
                                     MH_FIELD(P, hiredBeesCount),
                                     MH_FIELD(P, bagLevel),
                                     MH_FIELD(P, offlineIncomeMultiplier),
                                     MH_FIELD(P, currencies),
                                     MH_FIELD(P, bees),
                                     MH_FIELD(P, tamedIDs),
                                     MH_FIELD(P, mergeIDs),
                                     MH_FIELD(P, chestIDs),
                                     MH_FIELD(P, respawns),
                                     MH_FIELD(P, hasTeleportArtifact),
                                     MH_FIELD(P, boosters),
                                     MH_FIELD(P, totalGoldEarned),
                                 }};
    return t;
}

template class DataManager<PlayerDataManager>;

}  // namespace DataManagement
