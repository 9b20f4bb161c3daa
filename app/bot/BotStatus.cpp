/*
 * Puts the bot's play into words on the log and keeps its running totals. ListenToGame subscribes
 * lambdas to the game's static events; they raise the counters in the shared stats and update the
 * honey, booster and arrival figures kept beside it. PrintMinute reads those figures once a game
 * minute and zeroes the honey sum, while IslandArrived starts a wait that TryingTheFlowers asks
 * about and the keeper's first broken piece ends. Nothing here unsubscribes, so a second
 * ListenToGame would count and tell each happening twice.
 */
#include "app/bot/BotStatus.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/bot/BotAds.h"
#include "app/bot/BotBoosters.h"
#include "app/bot/BotHarvest.h"
#include "app/bot/BotLog.h"
#include "app/bot/BotShop.h"
#include "bees/Bee.h"
#include "boosters/BoostersController.h"
#include "buildings/BuildingSellBoatsDock.h"
#include "buildings/BuildingWildBeeHive.h"
#include "buildings/HireBeeButton.h"
#include "buildings/NextLevelButton.h"
#include "buildings/SellBoat.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "player/Player.h"
#include "world/Flower.h"
#include "world/ShatteredFlower.h"

namespace bot {
namespace {

AutoplayStats stats;
long long minuteShown = 0;  // the last game minute a line was printed for
double honeyThisMinute = 0;
double honeyHeld = 0;              // the record's honey at its last change
int boostersOwned[3] = {0, 0, 0};  // by BoosterType, to tell a booster added from an empty record
double arrivedAt = -1;             // on the current island, until its first piece broke off

const char* RarityName(BeeRarity r) {
    switch (r) {
        case BeeRarity::Rare:
            return "Rare";
        case BeeRarity::Epic:
            return "Epic";
        default:
            return "Common";
    }
}

void CountPurchase(const std::string& what) {
    // An upgrade can also come from a watched advertisement, so every purchase reports a possible
    // reward before it is counted.
    RewardArrived();
    ++stats.purchases;
    if (stats.firstPurchaseTime < 0) stats.firstPurchaseTime = eng::Time::time;
    Say("bought " + what + " (gold left " + Num(Record().gold) + ")");
}

void ListenToPurchases() {
    HireBeeButton::clicked.Add([](int level) {
        // The record is read as not yet holding the new bee, hence the one added: 4 recorded bees
        // are told as 5. The taming line further down adds none.
        CountPurchase("a bee of level " + std::to_string(level) + ", now " +
                      std::to_string(Record().GetBeesCount() + 1) + " bees");
    });
    UpgradeBeeButton::clicked.Add(
        [] { CountPurchase("bee power " + std::to_string(Record().beePowerLevel + 1)); });
    UpgradeHoneyBagButton::clicked.Add(
        [] { CountPurchase("bag level " + std::to_string(Record().bagLevel + 1)); });
    UpgradeWeaponButton::clicked.Add(
        [] { CountPurchase("weapon level " + std::to_string(Record().weaponLevel + 1)); });
    // Both ways of paying share this lambda. The listeners capture it by value because they
    // outlive this function.
    auto island = [](const char* how) {
        IslandPaid();
        ++stats.islandChanges;
        // Islands are told as levelNumber + 1, so the next one is levelNumber + 2: with
        // levelNumber 0 the bot leaves island 1 and pays for island 2. This holds while the record
        // still names the old island.
        Say(std::string("paid the next island with ") + how + ": island " +
            std::to_string(Record().levelNumber + 2) + " (gold left " + Num(Record().gold) + ")");
    };
    NextLevelButton::clicked.Add([island] { island("gold"); });
    NextLevelButtonHoney::clicked.Add([island] { island("honey"); });
}

void ListenToPlay() {
    Player::beeTamed.Add([](Bee& bee) {
        ++stats.tamed;
        Say(std::string(bee.beeType == BeeRarity::Epic ? "tamed an " : "tamed a ") + RarityName(bee.beeType) +
            " bee of level " + std::to_string(bee.level) + ", now " +
            std::to_string(Record().GetBeesCount()) + " bees");
    });
    BuildingWildBeeHive::clicked.Add([](BuildingWildBeeHive& hive) {
        ++stats.merges;
        Say("merged " + std::to_string(hive.requirementBeesCount) + " bees of level " +
            std::to_string(hive.requirementLevel) + " at a wild hive into one of level " +
            std::to_string(hive.resultLevel));
    });
    // Without these starting counts, an empty entry event for a player who already owns 3 would
    // compare 3 with 0 and be told as a pickup.
    for (BoosterType t : {BoosterType::Speed, BoosterType::Power})
        boostersOwned[int(t)] = Record().GetBoosterCount(t);
    PlayerDataManager::boosterAdded.Add([](BoosterType type) {
        int now = Record().GetBoosterCount(type), before = boostersOwned[int(type)];
        boostersOwned[int(type)] = now;
        if (now <= before) return;  // an empty entry made for a running booster
        // A booster that comes in while an advertisement is pending is taken as its reward and not
        // counted as picked.
        if (RewardedPending()) {
            RewardArrived();
            return;  // told when the advertisement ends
        }
        ++stats.boostersPicked;
        Say(std::string("picked a ") + BoosterName(int(type)) + " booster, now " + std::to_string(now));
    });
    BoostersController::boosterUsed.Add([](BoosterType type) {
        ++stats.boostersUsed;
        int left = Record().GetBoosterCount(type);
        // The held count must follow uses too: if it stayed at 3 after a use left 2, the next
        // pickup back to 3 would look like no gain.
        boostersOwned[int(type)] = left;
        Say(std::string("used a ") + BoosterName(int(type)) + " booster, " + std::to_string(left) + " left");
    });
    BuildingSellBoatsDock::boatDeparted.Add([](SellBoat& boat) {
        ++stats.boatsLoaded;
        Say("a boat sailed off with " + Num(boat.currentSoldAmount) + " honey");
    });
    // Honey comes into the bag by two doors: the keeper's collector and the bees' deliveries,
    // which go to the bag directly. Every change of the record's honey raises currenciesChanged,
    // one change at a time, so a rise is honey collected and a fall is honey sold.
    honeyHeld = Record().GetCurrenciesCount();
    // A hit breaks a piece when it takes the flower past the next pack's share of its health (the
    // break-apart rule), or kills it.
    Flower::valueChanged.Add([](Flower& flower, double change, eng::Object* changer) {
        // Damage arrives as a negative change. The changer must carry a Player component, so hits
        // by the bees do not end the wait.
        if (arrivedAt < 0 || change >= 0 || !changer || !changer->GetComponent<Player>()) return;
        const ShatteredFlower* pieces = flower.GetComponentInChildren<ShatteredFlower>();
        int packs = pieces ? int(pieces->shatteredPacks.size()) : 0;
        // HP is already the value after the hit, and HP - change restores the one before: HP 40
        // with change -10 was 50, so at baseHP 100 the pack indexes for 0.4 and 0.5 are compared.
        // A higher index now means a piece came off.
        bool broke = flower.HP <= 0 || ShatteredFlower::PackIndexFor(flower.HP / flower.baseHP, packs) >
                                           ShatteredFlower::PackIndexFor((flower.HP - change) / flower.baseHP, packs);
        if (!broke) return;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", eng::Time::time - arrivedAt);
        Say("first piece on island " + std::to_string(Record().levelNumber + 1) + " after " + seconds + " s");
        arrivedAt = -1;
    });
    PlayerDataManager::currenciesChanged.Add([] {
        double now = Record().GetCurrenciesCount();
        if (now > honeyHeld) honeyThisMinute += now - honeyHeld;
        honeyHeld = now;
    });
}

}  // namespace

AutoplayStats& Stats() {
    return stats;
}

void ListenToGame() {
    Say("playing the variant " + Record().abVersion);
    ListenToPurchases();
    ListenToPlay();
    // Starting from the current minute puts the first status line at the next full one: begun at
    // 130 s, minute 2 counts as shown and the line comes at 180 s.
    minuteShown = static_cast<long long>(eng::Time::time / 60);
}

void IslandArrived() {
    arrivedAt = eng::Time::time;
}

bool TryingTheFlowers() {
    constexpr double kTrySeconds = 20;
    // After 20 s this turns false although arrivedAt stays set, so a later first piece is still
    // reported with its full time.
    return arrivedAt >= 0 && eng::Time::time - arrivedAt < kTrySeconds;
}

// A jump over several minutes gives one line, and its honey figure then covers the whole time
// since the line before.
void PrintMinute(const Player& keeper) {
    long long minute = static_cast<long long>(eng::Time::time / 60);
    if (minute <= minuteShown) return;
    minuteShown = minute;
    int owned = 0, gathering = 0;
    for (const eng::Ref<Bee>& ref : keeper.bees) {
        Bee* bee = ref.get();
        // The keeper's list may hold references to destroyed bees and bees with another owner;
        // both are left out of the two counts.
        if (!bee || bee->owner.get() != &keeper) continue;
        ++owned;
        bool busy = bee->beeState == BeeState::Returning || bee->beeState == BeeState::Loaded;
        if (!busy && bee->gatheredFlower) ++gathering;
    }
    int alive = 0, all = 0;
    CountFlowers(alive, all);
    const PlayerDataManager& r = Record();
    Say("minute: island " + std::to_string(r.levelNumber + 1) + ", gold " + Num(r.gold) + ", honey " +
        Num(r.GetCurrenciesCount()) + ", bees " + std::to_string(r.GetBeesCount()) + " (owned " +
        std::to_string(owned) + ", gathering " + std::to_string(gathering) + "), flowers alive " +
        std::to_string(alive) + " of " + std::to_string(all) + ", honey collected this minute " +
        Num(honeyThisMinute));
    honeyThisMinute = 0;
}

}  // namespace bot
