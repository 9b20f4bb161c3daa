// The desktop front end: a window, real frame times (or the fixed step of --dt), the same start-up
// as the headless runner.
//
// MEADOWHIVE_DEMO=1 shows the view's demo scene (app/demo) alone, without the game;
// MEADOWHIVE_DEMO=stress shows the large island (2,000 flowers, 200 bees, 500 honey balls) and
// prints the frame figures at the end, as --stats does for any run.
#include <cstdio>

#include "app/Runner.h"
#ifdef MEADOWHIVE_HAS_VIEW
#include "app/WindowedRun.h"

int RunWindowed(const RunOptions& options) {
    // A fixed step makes a seeded windowed run play as the headless one does (screenshots of a
    // moment).
    WindowedRun run(options, options.fixedDt ? options.dt : 0.0f);
    if (!run.Open()) return 1;
    while (run.Step()) {
    }
    return run.Finish();
}
#else
// A build without the view (MEADOWHIVE_VIEW=OFF) runs headless only.
int RunWindowed(const RunOptions&) {
    std::fprintf(stderr,
                 "meadowhive: this build has no window (built with MEADOWHIVE_VIEW=OFF); use --headless\n");
    return 1;
}
#endif
