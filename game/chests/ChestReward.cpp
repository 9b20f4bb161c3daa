#include "chests/ChestReward.h"

#include "balance/DataManager.h"

// Init and ChestPosition read the chest itself and are defined beside it (BonusChest.cpp), so the
// rewards' own code does not include the chest that holds them.

void ChestReward::Show(const std::string& text, size_t iconEntry) const {
    floatingTextAsked.Invoke(text, ChestPosition() + eng::kUp * kInfoHeight, DataManager::Instance().GetRewardSprite(iconEntry));
}
