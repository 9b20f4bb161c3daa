/*
 * Splits the gold between upgrades and the next island, and picks the button to press for either.
 * UpdateSavings follows the change in gold from call to call and keeps the upgrade budget, which
 * AffordableUpgrade then respects. IslandPaid has to be called before the UpdateSavings that sees
 * the payment, so that the drop is not charged to upgrades. The functions only choose; pressing is
 * left to the caller.
 */
#include "app/bot/BotShop.h"

#include <algorithm>
#include <limits>

#include "app/bot/BotWorldView.h"
#include "balance/DataManager.h"
#include "buildings/Building.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/NextLevelButton.h"
#include "buildings/UpgradeButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace bot {
namespace {

constexpr double kUpgradeShare = 0.4;     // of every gain of gold, for upgrades
constexpr double kDearHoneyFactor = 1.1;  // honey worth more than this times the price is sold first

struct Savings {
    bool started = false;
    double lastGold = 0;
    double budget = 0;
    bool islandPaid = false;
} savings;

eng::Button* ButtonOf(const eng::Component* c) {
    return c ? c->GetComponent<eng::Button>() : nullptr;
}

// What the first `units` of honey (in the bag's order, as the honey button takes them) sell for.
double ValueOfFirst(double units) {
    const DataManager& catalogue = DataManager::Instance();
    double value = 0;
    for (const Currency& c : Record().currencies) {
        if (units <= 0) break;
        double take = std::min(units, c.amount);
        value += take * catalogue.GetPriceByCurrencyType(c.currencyLevel);
        units -= take;
    }
    return value;
}

}  // namespace

void UpdateSavings() {
    double gold = Record().gold;
    if (!savings.started) savings = {true, gold, 0, false};  // the gold held at the start is savings
    double change = gold - savings.lastGold;
    // Going from 100 to 200 gold adds 40 to the budget; an upgrade for 30 then leaves 170 gold and
    // a budget of 10.
    if (change > 0)
        savings.budget += kUpgradeShare * change;
    else if (change < 0 && !savings.islandPaid)
        savings.budget += change;  // an upgrade paid with gold
    // The mark covers a single update, so later drops count as upgrades again.
    savings.islandPaid = false;
    // Paying the island can leave less gold than the budget, which is then cut to what is held.
    // The clamp needs gold not to be negative.
    savings.budget = std::clamp(savings.budget, 0.0, gold);
    savings.lastGold = gold;
}

void IslandPaid() {
    savings.islandPaid = true;
}

double UpgradeBudget() {
    return savings.budget;
}

// The cheapest upgrade whose button is interactable, whether or not it can be paid; on equal cost
// the first in the list stays.
Purchase WantedUpgrade() {
    Purchase best;
    for (const Upgrade& u : View().upgrades) {
        UpgradeButton* b = u.button.get();
        Building* station = u.station.get();
        eng::Button* button = ButtonOf(b);
        if (!b || !station || !button || !button->interactable) continue;
        double cost = b->GetCost();
        if (!best.button || cost < best.cost) best = {b, station, cost};
    }
    return best;
}

Purchase AffordableUpgrade() {
    Purchase p = WantedUpgrade();
    if (!p.button || p.cost > Record().gold || p.cost > savings.budget) return {};
    return p;
}

double IslandPrice() {
    BuildingLevelChanger* changer = View().changer.get();
    // Without a changer the price is infinite, so no finite amount of gold or honey covers it.
    return changer ? changer->cost : std::numeric_limits<double>::infinity();
}

double BagValue() {
    // Infinite units stay infinite after each subtraction, so the whole bag is counted.
    return ValueOfFirst(std::numeric_limits<double>::infinity());
}

eng::Button* IslandPayment() {
    double price = IslandPrice();
    const PlayerDataManager& r = Record();
    eng::Button* gold = ButtonOf(View().payGold.get());
    if (gold && gold->interactable && price <= r.gold) return gold;
    eng::Button* honey = ButtonOf(View().payHoney.get());
    // Honey pays unit for unit. At a price of 100 the bag must hold 100 units, and the first 100
    // may sell for at most 110 gold; dearer honey is better sold.
    if (honey && honey->interactable && price <= r.GetCurrenciesCount() &&
        ValueOfFirst(price) <= kDearHoneyFactor * price)
        return honey;
    return nullptr;
}

}  // namespace bot
