#include "ui/RewardMoneyWindow.h"

RewardMoneyWindow& CreateRewardMoneyWindow() {
    return CreateGoldOfferWindow<RewardMoneyWindow>("RewardMoneyCanvas",
                                                    {"Treasure!", "The chest held gold", "OK"});
}
