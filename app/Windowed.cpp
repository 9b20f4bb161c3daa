// The desktop front end: a window, real frame times, the same start-up as the headless runner.
#include <cstdio>

#include "app/Runner.h"
#ifdef MEADOWHIVE_HAS_VIEW
#include "app/WindowedRun.h"

int RunWindowed(const RunOptions& options) {
    WindowedRun run(options);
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
