#include "chests/RewardBee.h"

#include "chests/BonusChest.h"
#include "balance/DataManager.h"
#include "buildings/BuildingBeeHive.h"
#include "flow/BeeRoster.h"
#include "flow/GameManager.h"

std::unique_ptr<ChestReward> RewardBee::Clone() const {
    return std::make_unique<RewardBee>(*this);
}

void RewardBee::Init(BonusChest& _bonusChest) {
    ChestReward::Init(_bonusChest);
    level = BuildingBeeHive::CurrentHiveLevel();
}

void RewardBee::GetReward() {
    Player* keeper = GameManager::Keeper();
    if (!keeper) return;
    if (!BeeRoster::AddBee(*keeper, BeeRarity::Common, level, ChestPosition() + eng::kUp * kSpawnHeight)) return;
    Show("+ 1", DataManager::kBeeSprite);
}

std::string RewardBee::Describe() const {
    return "a level " + std::to_string(level) + " bee";
}
