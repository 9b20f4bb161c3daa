#pragma once
// The honey ball maker of flower pieces (world/HoneyBallFactory.h): while it exists it is the
// registered factory. The game scene puts one on its managers.
#include "engine/core/Component.h"
#include "world/HoneyBallFactory.h"

class HoneyBallMaker : public eng::Component, public HoneyBallFactory {
  public:
    void Awake() override { HoneyBallFactory::Register(this); }
    void OnDestroy() override { HoneyBallFactory::Unregister(this); }

    HoneyBall& MakeHoneyBall(eng::Object& piece, int32_t currencyLevel, double value, IKeeper* collector,
                             bool isCollectable) const override;
};
