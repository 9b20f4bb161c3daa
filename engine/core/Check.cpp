/*
 * Turns a failed check into one line such as "misuse: text (file.cpp:12)" and logs it before
 * anything else, because a checked build then aborts.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace eng {

void MisuseFailed(std::string_view message, const char* file, int line) {
    std::string text = "misuse: " + std::string(message) + " (" + file + ":" + std::to_string(line) + ")";
    Log::Error(text);
    if constexpr (kCheckedBuild) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        std::abort();
    }
}

}  // namespace eng
