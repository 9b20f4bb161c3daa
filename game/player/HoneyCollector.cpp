#include "player/HoneyCollector.h"

#include "bees/HoneyBall.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

void HoneyCollector::Collect(eng::Collider& other) {
    HoneyBall* ball = other.GetComponent<HoneyBall>();
    // A ball still lying loose (not yet attracted) is not taken, even when it touches the keeper.
    if (!ball || !ball->couldCollect || !ball->isCollectable ||
        ball->honeyBallState != HoneyBallState::Collecting)
        return;
    eng::Log::Info("获取蜂蜜");
    honeyCollected.Invoke(ball->currencyLevel, ball->value);
    ball->DestroyThis();
    // Destroyed at the end of the frame: stop a Stay in the same step from paying it again.
    ball->honeyBallState = HoneyBallState::Loose;
}
