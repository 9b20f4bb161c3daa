/*
 * Turns a flower piece into honey by adding a HoneyBall to the piece itself and initialising it.
 */
#include "bees/HoneyBallMaker.h"

#include "bees/HoneyBall.h"
#include "engine/core/Object.h"

HoneyBall& HoneyBallMaker::MakeHoneyBall(eng::Object& piece, int32_t currencyLevel, double value,
                                         IKeeper* collector, bool isCollectable) const {
    return piece.AddComponent<HoneyBall>().Init(currencyLevel, value, collector, isCollectable);
}
