/*
 * Pays out one common bee through BeeRoster, at the hive level read when the chest drew it.
 */
#include "chests/RewardBee.h"

#include "balance/DataManager.h"
#include "buildings/PlayerBase.h"
#include "chests/BonusChest.h"
#include "player/BeeRoster.h"
#include "player/Player.h"

std::unique_ptr<ChestReward> RewardBee::Clone() const {
    return std::make_unique<RewardBee>(*this);
}

void RewardBee::Init(BonusChest& _bonusChest) {
    ChestReward::Init(_bonusChest);
    // Read once here, so a later hive upgrade does not change this copy.
    level = PlayerBase::CurrentHiveLevel();
}

void RewardBee::GetReward() {
    Player* keeper = Player::Current();
    if (!keeper) return;
    // A refused bee shows no floating text.
    if (!BeeRoster::AddBee(*keeper, BeeRarity::Common, level, ChestPosition() + eng::kUp * kSpawnHeight)) return;
    Show("+ 1", DataManager::kBeeSprite);
}

std::string RewardBee::Describe() const {
    return "a level " + std::to_string(level) + " bee";
}
