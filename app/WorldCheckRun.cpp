#include "app/WorldCheckRun.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "boosters/BoostersController.h"
#include "flow/GameManager.h"
#include "frame/LoadManager.h"
#include "frame/WorldCheck.h"
#include "player/Player.h"

WorldCheckRun::WorldCheckRun() {
    // The minute clock counts the record's total play time, so minutes go on across restarts. The
    // check waits for the end of the frame: mid-Update half the world has moved.
    minuteSubscription_ = GameManager::newMinuteInGame.Add([this](int64_t minute) { dueMinute_ = minute; });
}

WorldCheckRun::~WorldCheckRun() {
    GameManager::newMinuteInGame.Remove(minuteSubscription_);
}

bool WorldCheckRun::AfterFrame() {
    if (eng::World::Get().activeScene() != LoadManager::kGameScene) return true;
    // The start line describes what the restart brought back: the bees come back while the scene
    // is built, the boosters resume when the keeper's controller starts. It is printed at the end
    // of that frame, before any game time has run on the resumed boosters.
    if (!startPrinted_) {
        Player* keeper = GameManager::Keeper();
        BoostersController* boosters = keeper ? keeper->GetComponent<BoostersController>() : nullptr;
        if (!boosters || !boosters->initialized()) return true;
        startPrinted_ = true;
        eng::Log::Info("state start: " + DescribeWorldState(StateMoment::Start));
    }
    if (dueMinute_ <= checkedMinute_) return true;
    checkedMinute_ = dueMinute_;
    eng::CheckResult r = CheckWorld();
    if (!r.ok) {
        eng::Log::Error(r.message + " (at minute " + std::to_string(checkedMinute_) + ")");
        return false;
    }
    eng::Log::Info("world check passed at minute " + std::to_string(checkedMinute_));
    // The same seed and frame time must give the same line at every minute (the determinism test).
    eng::Log::Info("state at minute " + std::to_string(checkedMinute_) + ": " + DescribeWorldState(StateMoment::End));
    return true;
}

void WorldCheckRun::End() {
    if (startPrinted_) eng::Log::Info("state end: " + DescribeWorldState(StateMoment::End));
}
