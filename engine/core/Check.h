#pragma once
// Misuse checks: where a caller breaks a rule of the engine or of the game's frame (a frame started
// from inside a frame, a manager asked for that the scene never placed), the check says what the
// caller did wrong and what to do instead.
//
// In a checked build (MEADOWHIVE_CHECKS: Debug builds and the sanitized test build) a failed check
// writes its message to the error log and to standard error and stops the program, so the fault
// shows in the test that made it, at the place it happened. In a shipped build it writes the
// message to the error log and the caller goes on with the fallback its header documents: a
// player's game never stops for it.
#include <string_view>

namespace eng {

#ifdef MEADOWHIVE_CHECKS
inline constexpr bool kCheckedBuild = true;
#else
inline constexpr bool kCheckedBuild = false;
#endif

// Reports a broken rule: stops the program in a checked build, logs and returns in a shipped one.
void MisuseFailed(std::string_view message, const char* file, int line);

}  // namespace eng

// ENG_CHECK(condition, message) is the condition's value; on false it reports `message` (anything
// a std::string_view can be made from), which is built only then. Use it as
//     if (!ENG_CHECK(!inFrame_, "World::Frame inside a frame: ...")) return;  // the fallback
#define ENG_CHECK(condition, message) \
    ((condition) ? true : (::eng::MisuseFailed((message), __FILE__, __LINE__), false))
