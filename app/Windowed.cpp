#include "app/Runner.h"
#include "engine/core/Log.h"

// Replaced by the desktop front end.
int RunWindowed(const RunOptions&) {
    eng::Log::Error("this build has no window front end; use --headless");
    return 2;
}
