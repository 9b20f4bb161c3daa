#pragma once
// Log lines about what the host application sent. The host is outside this program and may send
// anything, as often as it likes, so its lines are kept short and few:
// - a text the host supplied (an object or method name) is shown by Shown(): control characters
//   escaped, cut to kShownBytes (never inside a UTF-8 character) and followed by its full length,
//   "abc…(1048576 bytes)";
// - a line identical to the one before is counted instead of written again; "<line> (repeated N
//   times)" follows when a different line comes, and at the latest kRepeatSeconds of real time
//   after the line or the last count was written (Tick, once a frame).
// Main thread only, like the log.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class HostLog {
  public:
    static constexpr size_t kShownBytes = 120;
    static constexpr double kRepeatSeconds = 1;

    static std::string Shown(std::string_view hostText);
    // An error line (built with Shown for every host text in it).
    static void Error(const std::string& line);
    // Writes the count of repeats that have waited kRepeatSeconds. HostMessages calls it each frame.
    static void Tick();
    // Writes a waiting count and forgets the last line (a fresh world starts a fresh log).
    static void Reset();
};

}  // namespace eng
