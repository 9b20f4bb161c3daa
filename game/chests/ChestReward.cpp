#include "chests/ChestReward.h"

#include "balance/DataManager.h"
#include "chests/BonusChest.h"

void ChestReward::Init(BonusChest& _bonusChest) {
    bonusChest = &_bonusChest;
}

eng::vec3 ChestReward::ChestPosition() const {
    BonusChest* chest = bonusChest.get();
    return chest ? chest->transform().position() : eng::vec3(0.0f);
}

void ChestReward::Show(const std::string& text, size_t iconEntry) const {
    floatingTextAsked.Invoke(text, ChestPosition() + eng::kUp * kInfoHeight, DataManager::Instance().GetRewardSprite(iconEntry));
}
