#pragma once
// The window's run, one frame at a time: the desktop's loop calls Step until it returns false;
// the browser, which owns the loop of a page, calls it from its animation frames. Both end with
// Finish, which saves as any end does.
//
// MEADOWHIVE_DEMO=1 shows the view's demo scene (app/demo) alone, without the game;
// MEADOWHIVE_DEMO=stress shows the large island (2,000 flowers, 200 bees, 500 honey balls) and
// prints the frame figures at the end, as --stats does for any run.
#include <memory>

#include "app/Runner.h"

class WindowedRun {
  public:
    // `fixedDt` > 0 plays every frame as that much game time whatever the real time (the page's
    // dt query); 0 plays in real time.
    explicit WindowedRun(const RunOptions& options, float fixedDt = 0);
    ~WindowedRun();
    // Opens the window and starts the game; false (logged) when either cannot be had.
    bool Open();
    // Plays one frame; false once the run is over (frames done, window closed, failed check).
    bool Step();
    // The run's end: the figures, the check's last state, the focus-loss save. The exit code.
    int Finish();

  private:
    struct State;
    std::unique_ptr<State> s_;
};
