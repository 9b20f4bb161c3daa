/*
 * Carries out changes to the player's progress: gold, honey by grade, bees, used-object ids and
 * boosters. The mutating operations check a change against RecordLimits, log it through Refuse if
 * it does not fit, and otherwise update the field and, where listeners exist for it, raise a
 * static event. Gains and purchases that should survive a sudden exit also call SaveSoon. Events
 * come after the data change because listeners may read the record or call back into it. The
 * collections are small vectors searched linearly, so pointers handed out point into them and last
 * only until that vector grows or loses entries.
 */
#include "data/PlayerDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/NumberText.h"
#include "data/RecordLimits.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace DataManagement {
namespace {

// Returns a pointer to the first match inside the list itself, or null, so callers can edit the
// entry in place. Taking List by deduction lets const methods get a const pointer from the same
// helper.
template <class List, class Pred>
auto* FindIn(List& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

bool Contains(const std::vector<int32_t>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A change the record refuses, because it would leave the ranges the record is read back with
// (RecordLimits.h): logged, nothing changes and no event is raised.
void Refuse(const std::string& what) {
    eng::Log::Error("record: refused " + what);
}

// A repeated id returns before the size check, so it is neither logged as refused nor causes a
// save.
void AddUnique(std::vector<int32_t>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    if (ids.size() >= RecordLimits::kMaxIds) return Refuse("id " + NumberText(id) + ": the list is full");
    ids.push_back(id);
    PlayerDataManager::SaveSoon();  // a chest opened, a bee tamed, a hive merged
}

}  // namespace

using namespace RecordLimits;

void PlayerDataManager::ResetToNew() {
    // The record is replaced before the events go out, so listeners that read it back see the new
    // player's values.
    Clear();
    beesChanged.Invoke();
    currenciesChanged.Invoke();
}

// ---- gold and honey ----

void PlayerDataManager::ChangeGold(double value) {
    // NaN fails every comparison, so NaN gold would pass as enough for any price, and max(NaN, 0)
    // stays NaN: a change that leaves gold not a finite number never happens.
    if (!std::isfinite(value) || !std::isfinite(gold + value)) {
        Refuse("gold change " + NumberText(value) + " on " + NumberText(gold));
        return;
    }
    // Near the top of the double range the sum can become infinite even though the check above
    // passed for gold; min brings it back to the largest finite value.
    if (value > 0) totalGoldEarned = std::min(totalGoldEarned + value, std::numeric_limits<double>::max());
    if (value < 0) SaveSoon();  // gold spent: a purchase
    // Overspending is not refused: 50 gold with a change of -80 ends at 0, so a price has to be
    // compared with gold before this call.
    gold = std::max(gold + value, 0.0);
    goldChanged.Invoke();
    // gold is read after the goldChanged listeners have run, so if one of them changed gold again,
    // this passes the latest total.
    goldTotalChanged.Invoke(gold);
}

void PlayerDataManager::ChangeCurrency(int currencyLevel, double value) {
    auto it = std::find_if(currencies.begin(), currencies.end(),
                           [&](const Currency& c) { return c.currencyLevel == currencyLevel; });
    // A grade without an entry counts as 0, which lets the checks below treat a new grade and an
    // existing one alike.
    const double before = it == currencies.end() ? 0.0 : it->amount;
    const double amount = before + value;
    auto refuse = [&](const std::string& why) {
        Refuse("honey change " + NumberText(value) + " of grade " + NumberText(currencyLevel) + " on " +
               NumberText(before) + ": " + why);
    };
    if (currencyLevel < 0 || currencyLevel > kMaxGrade) return refuse("no such grade");
    if (!std::isfinite(amount) || amount > kMaxHoney) return refuse("more than a grade may hold");
    // A grade that runs out loses its entry instead of staying at 0 or going negative: 5 honey
    // with a change of -8 gives -3, the entry goes and the missing 3 is dropped. For a grade not
    // in the bag this changes nothing, yet the event still goes out.
    if (amount <= 0) {
        if (it != currencies.end()) currencies.erase(it);
    } else if (it != currencies.end()) {
        it->amount = amount;
    } else if (currencies.size() >= kMaxGrades) {
        return refuse("the bag already holds " + NumberText(currencies.size()) + " grades");
    } else {
        // New grades go to the back, and DecreaseCurrency spends from the front, so the honey that
        // arrived first is paid first.
        currencies.push_back(Currency{currencyLevel, amount});
    }
    currenciesChanged.Invoke();
}

void PlayerDataManager::DecreaseCurrency(double value) {
    // A negative or NaN amount would add honey (or NaN) to every grade it walks.
    if (!std::isfinite(value) || value < 0) return Refuse("honey payment " + NumberText(value));
    double taken = 0;
    // Empties grades in order until the price is met. Paying 40 from grades of 30 and 50 takes all
    // 30, then 10 from the second, leaving 40 there. A payment above the whole bag simply empties
    // it.
    for (Currency& c : currencies) {
        if (taken >= value) break;
        double remaining = value - taken;
        if (c.amount < remaining) {
            taken += c.amount;
            c.amount = 0;
        } else {
            c.amount -= remaining;
            taken += remaining;
        }
    }
    // Emptied entries are removed after the loop, since erasing during it would invalidate the
    // iteration. The exact comparison with 0 works because a used-up grade is set to 0 or has its
    // own amount subtracted.
    ClearZeroCurrencies();
    SaveSoon();  // honey paid: an island bought with honey
    currenciesChanged.Invoke();
}

void PlayerDataManager::ClearZeroCurrencies() {
    std::erase_if(currencies, [](const Currency& c) { return c.amount == 0; });
}

// The result is the total amount of honey over all grades, not the number of entries.
double PlayerDataManager::GetCurrenciesCount() const {
    double sum = 0;
    for (const Currency& c : currencies) sum += c.amount;
    return sum;
}

// ---- bees ----

bool PlayerDataManager::AddBee(BeeRarity beeType, int level) {
    BeesData* entry = FindIn(bees, [&](const BeesData& b) { return b.beeType == beeType; });
    const bool full = entry && entry->levels.size() >= kMaxBeesPerKind;
    if (level < -kMaxIslands || level > kMaxIslands || full) {
        Refuse("bee of kind " + NumberText(beeType) + " and level " + NumberText(level) +
               (full ? ": the kind already has " + NumberText(entry->levels.size()) + " bees" : ""));
        return false;
    }
    // The entry for a new kind is created only once the bee has been accepted, so a refusal leaves
    // no empty kind behind.
    if (!entry) entry = &bees.emplace_back(BeesData{beeType, {}});
    entry->levels.push_back(level);
    SaveSoon();  // a bee hired, tamed or merged
    beesChanged.Invoke();
    return true;
}

void PlayerDataManager::RemoveBee(BeeRarity beeType, int level) {
    if (BeesData* entry = FindIn(bees, [&](const BeesData& b) { return b.beeType == beeType; })) {
        auto it = std::find(entry->levels.begin(), entry->levels.end(), level);
        // Only one bee goes, even if several share the level, and the kind's entry stays when its
        // list becomes empty.
        if (it != entry->levels.end()) entry->levels.erase(it);
    }
    beesChanged.Invoke();
}

int PlayerDataManager::GetBeesCount() const {
    size_t n = 0;
    for (const BeesData& b : bees) n += b.levels.size();
    return static_cast<int>(n);
}

int PlayerDataManager::GetBeesCountByRarityAndLevel(BeeRarity rarity, int level) const {
    const BeesData* entry = FindIn(bees, [&](const BeesData& b) { return b.beeType == rarity; });
    return entry ? static_cast<int>(std::count(entry->levels.begin(), entry->levels.end(), level)) : 0;
}

// The level passed in is the starting bound: with bees of levels 4 and 7, passing 5 gives 4 and
// passing 3 gives 3. A kind without bees returns the argument unchanged.
int PlayerDataManager::GetMinLevelByRarity(BeeRarity rarity, int level) const {
    const BeesData* entry = FindIn(bees, [&](const BeesData& b) { return b.beeType == rarity; });
    if (!entry) return level;
    for (int32_t l : entry->levels) level = std::min<int>(level, l);
    return level;
}

// ---- used-object ids ----

void PlayerDataManager::AddTamedID(int id) {
    AddUnique(tamedIDs, id);
}
bool PlayerDataManager::FindTamedID(int id) const {
    return Contains(tamedIDs, id);
}
void PlayerDataManager::AddMergeID(int id) {
    AddUnique(mergeIDs, id);
}
bool PlayerDataManager::FindMergeID(int id) const {
    return Contains(mergeIDs, id);
}
void PlayerDataManager::AddChestID(int id) {
    AddUnique(chestIDs, id);
}
bool PlayerDataManager::FindChestID(int id) const {
    return Contains(chestIDs, id);
}

// Null if no entry has this flower id; otherwise the entry itself, to be used before respawns is
// next changed.
RespawnData* PlayerDataManager::GetRespawnID(int id) {
    return FindIn(respawns, [&](const RespawnData& r) { return r.flowerID == id; });
}

void PlayerDataManager::ClearUsedObjectsIDs() {
    tamedIDs.clear();
    mergeIDs.clear();
    chestIDs.clear();
    respawns.clear();
}

// ---- boosters ----

BoosterData& PlayerDataManager::AddBooster(BoosterType type, int count) {
    BoosterData* entry = GetBooster(type);
    // The entry is made with a stock of 0 before the range check, so there is one to return even
    // when the change is refused.
    if (!entry) entry = &boosters.emplace_back(BoosterData{type, 0, {}});
    // Added in 64 bits so that an extreme count cannot overflow before the check: 999,999 plus 5
    // gives 1,000,004, which is refused, and the stock stays at 999,999.
    const int64_t result = int64_t{entry->count} + count;
    if (result < 0 || result > kMaxBoosters) {
        Refuse(NumberText(count) + " boosters of type " + NumberText(type) + " on " +
               NumberText(entry->count));
        return *entry;
    }
    entry->count = static_cast<int32_t>(result);
    if (count > 0) SaveSoon();  // a booster from a chest or a pickup
    boosterAdded.Invoke(type);
    // A subscriber may have added another booster type and moved the list: look the entry up again.
    return *GetBooster(type);
}

void PlayerDataManager::RemoveBooster(BoosterType type, int count) {
    BoosterData* entry = GetBooster(type);
    if (!entry) return;
    const int64_t result = int64_t{entry->count} - count;
    // The upper bound matters here too, because a negative count raises the stock.
    if (result < 0 || result > kMaxBoosters)
        return Refuse("taking " + NumberText(count) + " boosters of type " + NumberText(type) + " from " +
                      NumberText(entry->count));
    entry->count = static_cast<int32_t>(result);
}

BoosterData* PlayerDataManager::GetBooster(BoosterType type) {
    return FindIn(boosters, [&](const BoosterData& b) { return b.boosterType == type; });
}

int PlayerDataManager::GetBoosterCount(BoosterType type) const {
    const BoosterData* entry = FindIn(boosters, [&](const BoosterData& b) { return b.boosterType == type; });
    return entry ? entry->count : 0;
}

int PlayerDataManager::GetAllBoosterCount() const {
    int sum = 0;
    for (const BoosterData& b : boosters) sum += b.count;
    return sum;
}

BoosterData* PlayerDataManager::GetRandomAvailableBooster() {
    std::vector<BoosterData*> available;
    // Each type in stock enters the draw once, however many boosters it holds; null means that
    // none is in stock.
    for (BoosterData& b : boosters)
        if (b.count > 0) available.push_back(&b);
    if (available.empty()) return nullptr;
    return available[eng::Random::Range(0, static_cast<int>(available.size()))];
}

void PlayerDataManager::AddBoosterTime(BoosterType type, float seconds) {
    BoosterData* entry = GetBooster(type);
    // Adding 0 creates the missing entry without changing the stock, though boosterAdded is still
    // raised.
    if (!entry) entry = &AddBooster(type, 0);
    eng::DateTime now = eng::Clock::UtcNow();
    // Time still running is extended, while expired time restarts from now. At 12:00, adding 60 s
    // to an end of 12:05 gives 12:06; an end of 11:50 gives 12:01.
    eng::DateTime from = entry->estimatedTime < now ? now : entry->estimatedTime;
    // Checked in seconds before it becomes ticks: a NaN or huge span has no tick count.
    const double end = from.SecondsSince(eng::DateTime{0}) + static_cast<double>(seconds);
    // The finite check has to be explicit, because a NaN end would fail both range comparisons and
    // pass as valid.
    if (!std::isfinite(seconds) || end < 0 ||
        end > static_cast<double>(kLastTick / eng::DateTime::kTicksPerSecond))
        return Refuse(NumberText(seconds) + " s of booster time");
    entry->estimatedTime = from.AddSeconds(seconds);
}

}  // namespace DataManagement
