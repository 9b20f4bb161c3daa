#include "world/BonusFlower.h"

#include "balance/DataManager.h"

void BonusFlower::BendAway(eng::Object& other) {
    Bend(other, kBendLimit, kBendBackSeconds);
}

void BonusFlower::SetupModel() {
    BuildModel(DataManager::Instance().GetBonusFlowerModelByLevel(ModelIndex()));
}

void BonusFlower::ApplyFlowerData() {
    // HP and reward follow the flower level even where the model index is pinned.
    FlowerData data = DataManager::Instance().GetFlowerDataByLevel(flowerLevel);
    baseHP = HP = honeyRemain = data.hp * kHPFactor;
    rewardValue = data.rewardValue * kRewardFactor;
    rewardCurrencyLevel = ModelIndex();
}
