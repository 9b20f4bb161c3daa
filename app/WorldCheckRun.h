#pragma once
// `--check`: the world check (game/frame/WorldCheck.h) after every game minute, and one line of
// the state that must survive a restart at the run's start and at its end, so that a test can set
// one process's end beside the next one's start. Lines printed:
//   state start: <state>           once the game scene's first frame has run (bees restored)
//   world check passed at minute M  after each whole minute of recorded play time
//   ERROR: world check failed: ...  the first failure; the run then ends with kFailedExitCode
//   state end: <state>             after the last frame, before the focus-loss save
// Both front ends drive it the same way: AfterFrame after every StepGame, End before StopGame.
#include <cstdint>

#include "engine/core/Event.h"

class WorldCheckRun {
  public:
    static constexpr int kFailedExitCode = 3;

    WorldCheckRun();
    ~WorldCheckRun();
    WorldCheckRun(const WorldCheckRun&) = delete;
    WorldCheckRun& operator=(const WorldCheckRun&) = delete;
    // False once a check has failed (its message printed): the front end stops stepping.
    bool AfterFrame();
    // The end line. Call it once, after the last frame (also after a failure).
    void End();

  private:
    bool startPrinted_ = false;  // its first frame ran and the start line is out
    int64_t dueMinute_ = -1;     // the latest minute the game announced
    int64_t checkedMinute_ = -1;
    eng::SubscriptionId minuteSubscription_ = 0;
};
