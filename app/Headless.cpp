#include "app/Runner.h"

// Filled in with the game's start-up.
int RunHeadless(const RunOptions&) { return 0; }
