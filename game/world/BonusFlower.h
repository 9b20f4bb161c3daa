#pragma once
// A big flower placed by the designer: twenty times the HP and fifty times the reward of an
// ordinary flower of its level, drawn from the catalogue's bonus models. Its template carries
// flowerType Bonus, and that value (not this class) is what bees, effects and sounds look at:
// several bees may gather it at once, and each hit bursts in the bonus model's colour.
#include "world/Flower.h"

class BonusFlower : public Flower {
  public:
    static constexpr double kHPFactor = 20;
    static constexpr double kRewardFactor = 50;
    static constexpr float kBendLimit = 5;  // degrees: a big flower hardly tilts
    static constexpr float kBendBackSeconds = 1.5f;

    BonusFlower() { flowerType = FlowerType::Bonus; }

    void BendAway(eng::Object& other) override;
    void SetupModel() override;
    void ApplyFlowerData() override;
};
