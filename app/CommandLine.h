#pragma once
// The command line: every option of RunOptions, parsed by CLI11. A value that does not fit its
// option (a word for a number, a frame time of zero or less) is refused with a message.
#include <optional>

#include "app/Runner.h"

// The options to run with, or the exit code to end with at once: 0 after --help, 2 after a
// refused command line (the message is on standard error).
struct CommandLine {
    RunOptions options;
    std::optional<int> exitNow;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
