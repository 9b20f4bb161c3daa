#include "app/bot/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/bot/BotAds.h"
#include "app/bot/BotBoosters.h"
#include "app/bot/BotChests.h"
#include "app/bot/BotGiveUps.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotHarvest.h"
#include "app/bot/BotLog.h"
#include "app/bot/BotShop.h"
#include "app/bot/BotStatus.h"
#include "app/bot/BotWild.h"
#include "app/bot/BotWindows.h"
#include "app/bot/BotWorldView.h"
#include "bees/Bee.h"
#include "boosters/PickableBooster.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/BuildingSellBoatsDock.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/BuildingWildBeeHive.h"
#include "buildings/HireBeeButton.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "player/HoneyBag.h"
#include "player/Player.h"

namespace {

using namespace bot;

// What the bot is about, chosen again every frame (Decide) in this order of importance: the
// island is paid as soon as it can be; on a new island the keeper first swings at the flowers by
// the start until a piece breaks (for at most 20 s, as a player tries his sickle on the new
// flowers before he tours the island); then a wild hive is merged, a closed chest opened (what it pays
// helps the shopping that follows), an upgrade bought within the budget, an upgrade taken for an
// advertisement, a full bag (or one that pays the island) sold, a booster pickup fetched, a wild
// bee tamed; otherwise it harvests. It sells at the market and at the boats dock by turns, so both
// ways are played. A visit lasts until the bag is sold out or for 20 s (bees may fill it as fast as
// it sells, and at the dock a boat may be on its way), then the bot shops again.
enum class Goal { Harvest, Sell, Island, Merge, Shop, RewardedShop, Pickup, Chest, Tame };

constexpr double kSellEvery = 60;            // a bag filling this long is sold, full or not
constexpr double kLastBallsSeconds = 2;      // after the bag is empty, for the last balls to land
constexpr double kSoldOutShare = 0.05;       // of what the bag brought: the bag counts as sold out
constexpr double kSellAtMost = 20;           // seconds of one visit at the market, then shopping
constexpr double kSellWalkAtMost = 60;       // a market not reached by then is left for now
constexpr double kStationGiveUp = 30;        // a station whose button cannot be pressed
constexpr float kRewardedShopDistance = 25;  // advertisement offers are taken when at the base

struct Play {
    bool started = false;
    Goal goal = Goal::Harvest;
    double sellDoneAt = -1;   // the bag emptied at this time
    double lastSoldAt = -1;   // the last visit to the market ended then
    double sellSince = -1;    // this visit to the market began then
    double sellArrived = -1;  // and reached the market then (-1 on the way)
    double sellFill = 0;      // with this much honey in the bag
    bool sellAtDock = false;  // this visit is to the boats dock, else to the market
    GiveUps stationsLeft;
} play;

eng::Button* ButtonOf(const eng::Component* c) {
    return c ? c->GetComponent<eng::Button>() : nullptr;
}

std::string PurchaseName(const UpgradeButton* b) {
    if (dynamic_cast<const HireBeeButton*>(b)) return "a bee";
    if (dynamic_cast<const UpgradeBeeButton*>(b))
        return "bee power " + std::to_string(Record().beePowerLevel + 1);
    if (dynamic_cast<const UpgradeHoneyBagButton*>(b))
        return "bag level " + std::to_string(Record().bagLevel + 1);
    if (dynamic_cast<const UpgradeWeaponButton*>(b))
        return "weapon level " + std::to_string(Record().weaponLevel + 1);
    return "an upgrade";
}

void OnNewIsland() {
    IslandArrived();
    ForgetFlowers();
    ForgetPickups();
    ForgetChests();
    ForgetWildLife();
    play.stationsLeft.Clear();
    play.goal = Goal::Harvest;
}

// The upgrade the bot wants next, when only an advertisement pays it and the bot is at the base.
Purchase RewardedUpgrade(const Player& keeper) {
    Purchase p = WantedUpgrade();
    if (!p.button || p.cost <= Record().gold || play.stationsLeft.Skipped(p.station) || !MayTakeRewarded())
        return {};
    float d = glm::distance(keeper.transform().position(), p.station->transform().position());
    return d <= kRewardedShopDistance ? p : Purchase{};
}

bool ShouldSell(const Player& keeper, double now) {
    double fill = Record().GetCurrenciesCount();
    if (fill <= 0.001) return false;
    double capacity = keeper.honeyBag ? keeper.honeyBag->capacity : 0;
    if (capacity > 0 && fill >= capacity * 0.98) return true;
    // A big bag would otherwise keep its honey while the prices wait.
    if (now - play.lastSoldAt > kSellEvery) return true;
    // The bag and the gold together pay the next island (and the honey itself does not).
    double price = IslandPrice();
    return Record().gold < price && Record().gold + BagValue() >= price && !IslandPayment();
}

void Decide(const Player& keeper) {
    double now = eng::Time::time;
    bool visiting =
        play.sellArrived < 0 ? now - play.sellSince < kSellWalkAtMost : now - play.sellArrived < kSellAtMost;
    if (play.goal == Goal::Sell && visiting) {
        // Sold out: the bag holds hardly anything of what it brought; what the bees keep bringing
        // meanwhile waits for the next visit.
        if (Record().GetCurrenciesCount() > std::max(0.001, kSoldOutShare * play.sellFill)) {
            play.sellDoneAt = -1;
            return;
        }
        if (play.sellDoneAt < 0) play.sellDoneAt = now;
        if (now - play.sellDoneAt < kLastBallsSeconds) return;
        play.sellDoneAt = -1;
        play.lastSoldAt = now;
    }
    if (play.lastSoldAt < 0) play.lastSoldAt = now;
    const WorldView& view = View();
    if (play.goal ==
        Goal::Sell) {  // sold for kSellAtMost: the bees fill the bag as fast as it sells (or no way there)
        play.sellDoneAt = -1;
        play.lastSoldAt = now;
        play.goal = Goal::Harvest;
    }
    if (IslandPayment() && !play.stationsLeft.Skipped(view.changer.get()))
        play.goal = Goal::Island;
    else if (TryingTheFlowers())
        play.goal = Goal::Harvest;
    else if (HiveToMerge())
        play.goal = Goal::Merge;
    else if (ChestToOpen(keeper))
        play.goal = Goal::Chest;
    else if (Purchase p = AffordableUpgrade(); p.button && !play.stationsLeft.Skipped(p.station))
        play.goal = Goal::Shop;
    else if (RewardedUpgrade(keeper).button)
        play.goal = Goal::RewardedShop;
    else if (ShouldSell(keeper, now) && (view.sellMarket || view.boatsDock)) {
        play.goal = Goal::Sell;
        play.sellAtDock = view.boatsDock && (!play.sellAtDock || !view.sellMarket);
        play.sellSince = now;
        play.sellArrived = -1;
        play.sellFill = Record().GetCurrenciesCount();
    } else if (PickupToFetch(keeper))
        play.goal = Goal::Pickup;
    else if (WildBeeToTame(keeper))
        play.goal = Goal::Tame;
    else
        play.goal = Goal::Harvest;
}

// Where the keeper stands to sell: the market itself, or the dock's zone on the beach (the dock's
// own origin lies at the water's edge, off the walkable ground).
const eng::Object* SellingSpot(const WorldView& view) {
    if (play.sellAtDock) {
        const BuildingSellBoatsDock* dock = view.boatsDock.get();
        return dock && dock->buildingActivator ? &dock->buildingActivator->object() : nullptr;
    }
    const BuildingSellMarket* market = view.sellMarket.get();
    return market ? &market->object() : nullptr;
}

void Shop(const Player& keeper, const Purchase& p, bool forAdvertisement) {
    if (!p.button) return;
    std::string what = PurchaseName(p.button);
    Visit v = VisitStation(keeper, *p.station, ButtonOf(p.button));
    if (v == Visit::Failed) play.stationsLeft.Skip(p.station, kStationGiveUp);
    // The press asks for an advertisement only while the gold is short of the price.
    if (v == Visit::Pressed && forAdvertisement && p.cost > Record().gold) RewardedRequested(what);
}

void Act(const Player& keeper) {
    const WorldView& view = View();
    switch (play.goal) {
        case Goal::Harvest:
            Harvest(keeper);
            break;
        case Goal::Sell:
            if (const eng::Object* spot = SellingSpot(view))
                if (WalkTo(keeper, spot->transform.position(), 1.0f) && play.sellArrived < 0)
                    play.sellArrived = eng::Time::time;
            break;
        case Goal::Island:
            if (BuildingLevelChanger* changer = view.changer.get())
                if (VisitStation(keeper, *changer, IslandPayment()) == Visit::Failed)
                    play.stationsLeft.Skip(changer, kStationGiveUp);
            break;
        case Goal::Merge:
            if (BuildingWildBeeHive* hive = HiveToMerge()) Merge(keeper, *hive);
            break;
        case Goal::Shop:
            Shop(keeper, AffordableUpgrade(), false);
            break;
        case Goal::RewardedShop:
            Shop(keeper, RewardedUpgrade(keeper), true);
            break;
        case Goal::Pickup:
            if (PickableBooster* pickup = PickupToFetch(keeper)) FetchPickup(keeper, *pickup);
            break;
        case Goal::Chest:
            if (BonusChest* chest = ChestToOpen(keeper)) OpenChest(keeper, *chest);
            break;
        case Goal::Tame:
            if (Bee* bee = WildBeeToTame(keeper)) Tame(keeper, *bee);
            break;
    }
}

}  // namespace

const AutoplayStats& AutoplayTotals() {
    return Stats();
}

void AutoplayPrintSummary(const char* label) {
    const auto& r = Record();
    const AutoplayStats& s = Stats();
    std::printf(
        "[autoplay %s] %s: island %d, gold %.2f, honey %.2f, bees %d, bee power %d, bag %d, weapon %d, "
        "purchases %d, island changes %d, first purchase at %.1f s\n",
        Clock().c_str(), label, r.levelNumber + 1, r.gold, r.GetCurrenciesCount(), r.GetBeesCount(),
        r.beePowerLevel, r.bagLevel, r.weaponLevel, s.purchases, s.islandChanges, s.firstPurchaseTime);
}

void AutoplayStep(const RunOptions&) {
    if (ReleasePress()) return;  // a finger lifts before it does anything else
    Player* keeper = Player::Current();
    if (keeper && keeper->IsDestroyed()) keeper = nullptr;
    if (keeper && !play.started) {
        play.started = true;
        ListenToGame();
        AutoplayPrintSummary("start");
    }
    if (keeper) {
        UpdateView();
        if (IslandChanged()) OnNewIsland();
        NoticeChests();
        UpdateSavings();
        PrintMinute(*keeper);
    }
    if (AnswerWindows(keeper)) return;
    Decide(*keeper);
    Act(*keeper);
}
