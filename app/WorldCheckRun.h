#pragma once
// `--check`: the world check (game/frame/WorldCheck.h) after every game minute, the screen check
// (game/frame/ScreenCheck.h) after every second of game time on the screen the run has (the
// window's, or the headless run's --width and --height), and one line of the state that must
// survive a restart at the run's start and at its end, so that a test can set one process's end
// beside the next one's start. Lines printed:
//   state start: <state>           once the game scene's first frame has run (bees restored)
//   world check passed at minute M  after each whole minute of recorded play time
//   screen check passed N times at WxH by minute M   with it
//   ERROR: world check failed: ...  the first failure; the run then ends with kFailedExitCode
//   ERROR: screen check failed: ... (the same)
//   state end: <state>             after the last frame, before the focus-loss save
// With MEADOWHIVE_SCREEN_TALLY=1 in the environment the screen check does not stop the run: it
// prints every fault it has not printed before ("screen fault: <path>: <rule>: ...") and, at the
// end, "screen faults: N" (scripts/screen-check counts them).
// Both front ends drive it the same way: AfterFrame after every StepGame, End before StopGame.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Event.h"

class WorldCheckRun {
  public:
    static constexpr int kFailedExitCode = 3;
    static constexpr float kScreenCheckSeconds = 1.0f;

    WorldCheckRun();
    ~WorldCheckRun();
    WorldCheckRun(const WorldCheckRun&) = delete;
    WorldCheckRun& operator=(const WorldCheckRun&) = delete;
    // False once a check has failed (its message printed): the front end stops stepping.
    bool AfterFrame();
    // The screen as the last frame left it (what a screenshot shows) checked once more, then the
    // end line. Call it once, after the last frame (also after a failure). False when that last
    // screen check failed.
    bool End();

  private:
    struct Font;
    bool CheckScreenNow();
    bool failed_ = false;

    std::unique_ptr<Font> font_;  // the view's font read for the text rule (null: no view built)
    float screenDue_ = kScreenCheckSeconds;  // game seconds to the next (the first: a second in)
    int screenChecks_ = 0;
    bool tally_ = false;              // MEADOWHIVE_SCREEN_TALLY: print every fault once, go on
    std::set<std::string> tallied_;  // "<path>: <rule>" of the faults printed
    bool startPrinted_ = false;  // its first frame ran and the start line is out
    int64_t dueMinute_ = -1;     // the latest minute the game announced
    int64_t checkedMinute_ = -1;
    eng::SubscriptionId minuteSubscription_ = 0;
};
