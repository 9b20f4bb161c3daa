#include "ui/RewardMoneyWindow.h"

#include "chests/RewardMoney.h"

void RewardMoneyWindow::Take(double gold) {
    RewardMoney::TakeAgain(gold);
}

RewardMoneyWindow& CreateRewardMoneyWindow() {
    return CreateGoldOfferWindow<RewardMoneyWindow>("RewardMoneyCanvas",
                                                    {"Treasure!", "The chest held gold", "OK"});
}
