/*
 * Passes the accepted gold to RewardMoney and builds the window with the chest's own text keys.
 */
#include "ui/RewardMoneyWindow.h"

#include "chests/RewardMoney.h"

void RewardMoneyWindow::Take(double gold) {
    RewardMoney::TakeAgain(gold);
}

RewardMoneyWindow& CreateRewardMoneyWindow() {
    return CreateGoldOfferWindow<RewardMoneyWindow>(
        "RewardMoneyCanvas", {"window.chest.title", "window.chest.note", "window.chest.ok"});
}
