#pragma once
// The single progress record: everything the player has achieved. Reached everywhere as
// DataManager<PlayerDataManager>::Data(). Gameplay code reads and writes the fields directly and
// uses the operations for the collections; the record raises its static events after it changes
// and never touches the scene.
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/GameTypes.h"
#include "engine/core/Event.h"

namespace DataManagement {

class PlayerDataManager : public DataManager<PlayerDataManager> {
  public:
    // Fields in declaration order; all are persisted by name.
    std::string abVersion;   // assigned A/B variant
    std::string appVersion;  // application version at the last start
    bool debugMode = false;  // developer build (set by the loader)
    std::string playerName = "Name";
    bool isFirstLaunch = true;    // until the application first gains focus
    eng::DateTime playTimeStart;  // start of the current island's counted play time
    eng::DateTime lastExitTime;   // last focus loss; offline income counts from it
    double levelTimeSpent = 0;    // seconds counted on the current island
    double totalPlayTime = 0;     // seconds, drives the minute clock
    float playerPositionX = 0, playerPositionY = 0, playerPositionZ = 0;  // all 0: none saved
    int32_t randomLevelIndex = 0;  // template drawn past the designed islands; 0 none
    int32_t levelNumber = 0;       // islands completed = index of the current island
    int32_t totalDifficulty = 0;   // sum of completed islands' difficulty
    bool isBonusLevel = false;
    double gold = 0;  // never negative
    int32_t weaponLevel = 0;
    int32_t beePowerLevel = 0;
    int64_t hireBeePoints = 0;  // prices the next hire; > 0 once the player has hired
    int32_t hiredBeesCount = 0;
    int32_t bagLevel = 0;
    float offlineIncomeMultiplier = 1.0f;
    std::vector<Currency> currencies;  // honey in the bag, one entry per grade, first arrival first
    std::vector<BeesData> bees;        // at most one entry per rarity
    std::vector<int32_t> tamedIDs;     // per island
    std::vector<int32_t> mergeIDs;     // per island
    std::vector<int32_t> chestIDs;     // per island
    std::vector<RespawnData> respawns;
    bool hasTeleportArtifact = false;
    std::vector<BoosterData> boosters;  // one entry per booster type
    double totalGoldEarned = 0;         // sum of positive gold changes

    // Raised by ChangeGold; the price buttons and the sound cues answer.
    static inline eng::Event<> goldChanged;
    // Raised after goldChanged (after all its listeners) with the new total: for listeners that
    // follow this record's gold rather than the game's (the gold milestone reports).
    // Raised by ChangeGold with the new total; the platform cues answer (the gold milestones).
    static inline eng::Event<double> goldTotalChanged;
    // Raised by AddBee and RemoveBee; the wild hives and the sound manager answer.
    static inline eng::Event<> beesChanged;
    // Raised by every honey change; the bag and the honey button answer.
    static inline eng::Event<> currenciesChanged;
    // Raised by AddBooster; the boosters box answers.
    static inline eng::Event<BoosterType> boosterAdded;

    // Back to a new player's record (Clear), announced by the record's own events for its lists
    // (beesChanged, currenciesChanged), as ChangeGold announces gold, since it was replaced whole.
    static void ResetToNew();

    // Gold and honey. A change that would leave the record's ranges (gold or an amount not a
    // finite number, more honey than a grade may hold, a grade past the last one, a negative
    // payment) is refused and logged, and raises no event. Gold is clamped at 0 as ever.
    void ChangeGold(double value);
    void ChangeCurrency(int currencyLevel, double value);
    void DecreaseCurrency(double value);
    void ClearZeroCurrencies();
    double GetCurrenciesCount() const;

    // Bees (by rarity and level; the game's Bee passes its own). AddBee is false (and logged)
    // when the record refuses the bee: a level outside +-10^6, or a kind that already has
    // as many bees as a record may hold (RecordLimits.h).
    bool AddBee(BeeRarity beeType, int level);
    void RemoveBee(BeeRarity beeType, int level);
    int GetBeesCount() const;
    int GetBeesCountByRarityAndLevel(BeeRarity rarity, int level) const;
    int GetMinLevelByRarity(BeeRarity rarity, int level) const;

    // Used-object ids of the current island.
    void AddTamedID(int id);
    bool FindTamedID(int id) const;
    void AddMergeID(int id);
    bool FindMergeID(int id) const;
    void AddChestID(int id);
    bool FindChestID(int id) const;
    RespawnData* GetRespawnID(int id);
    void ClearUsedObjectsIDs();

    // Boosters. A stock that would go below 0 or past 10^6, or an end time outside the calendar,
    // is refused and logged.
    BoosterData& AddBooster(BoosterType type, int count);
    void RemoveBooster(BoosterType type, int count);
    BoosterData* GetBooster(BoosterType type);
    int GetBoosterCount(BoosterType type) const;
    int GetAllBoosterCount() const;
    BoosterData* GetRandomAvailableBooster();
    void AddBoosterTime(BoosterType type, float seconds);
};

// The store's members are compiled once, next to the record's field table (PlayerDataLayout.cpp).
extern template class DataManager<PlayerDataManager>;

}  // namespace DataManagement

using DataManagement::PlayerDataManager;
// The record as the game reaches it.
inline PlayerDataManager& Record() {
    return DataManagement::DataManager<PlayerDataManager>::Data();
}
