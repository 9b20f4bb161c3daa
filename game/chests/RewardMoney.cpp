/*
 * Pays gold fixed at Init from the island's leaving price, then announces the amount through a
 * static event.
 */
#include "chests/RewardMoney.h"

#include <cstdio>

#include "chests/BonusChest.h"
#include "balance/DataManager.h"
#include "balance/GameExtensions.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Random.h"

std::unique_ptr<ChestReward> RewardMoney::Clone() const {
    return std::make_unique<RewardMoney>(*this);
}

void RewardMoney::Init(BonusChest& _bonusChest) {
    ChestReward::Init(_bonusChest);
    // The upper bound is exclusive, hence the + 1 that lets 49 be drawn.
    int divisor = eng::Random::Range(kLeastDivisor, kMostDivisor + 1);
    // A price of 1000 with divisor 8 gives 125.
    amount = DataManager::Instance().GetChangeLevelCost(Record().levelNumber) / divisor;
}

void RewardMoney::GetReward() {
    Record().ChangeGold(amount);
    Show("+ " + GameExtensions::ToShortView(amount), DataManager::kGoldSprite);
    // The gold is already in the record when listeners hear of it.
    rewarded.Invoke(amount);
}

void RewardMoney::TakeAgain(double gold) {
    Record().ChangeGold(gold);
}

std::string RewardMoney::Describe() const {
    char text[48];
    std::snprintf(text, sizeof text, "gold %.0f", amount);
    return text;
}
