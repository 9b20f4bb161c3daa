#pragma once
// Spending and saving, as the designers' model of an average player does it: of every gold coin
// earned, 40 % may go to upgrades (the cheapest first) and the rest is kept for the next island.
// The bot keeps that share as an upgrade budget: each gain of gold adds 40 % of it, each upgrade
// paid with gold takes its price out, and the island is paid from all the gold as soon as the gold
// reaches its price. So it neither spends every coin on the cheapest upgrade (and never leaves an
// island whose price outgrows its income) nor stops upgrading while it saves. Gold held when the
// bot starts (after a restart) counts as savings.
//
// An upgrade that the gold cannot pay is offered for a rewarded advertisement; the bot takes that
// offer now and then (BotAds.h) for the upgrade it wants next.
#include "engine/core/Handle.h"

class Building;
class UpgradeButton;
namespace eng {
class Button;
}

namespace bot {

struct Purchase {
    UpgradeButton* button = nullptr;
    Building* station = nullptr;
    double cost = 0;
};

// Once a frame: the gold gained since the last frame adds its share to the budget.
void UpdateSavings();
// The island was paid (its price came out of the savings, not the budget).
void IslandPaid();
double UpgradeBudget();

// The upgrade the bot wants next: the cheapest one on offer whatever its price (null when none).
Purchase WantedUpgrade();
// The wanted upgrade when the budget and the gold pay it now.
Purchase AffordableUpgrade();

// The current island's price (infinite without a changer).
double IslandPrice();
// What the bag's honey sells for at its grades' prices.
double BagValue();
// The button that pays the island now: gold when the gold suffices, else honey when the bag holds
// enough and the honey it would take sells for hardly more than the price (paying with dear honey
// loses gold; the bot sells it first). Null when neither.
eng::Button* IslandPayment();

}  // namespace bot
