/*
 * Tells the time from the first of three sources that is set: the pinned moment, the injected
 * function, the system clock.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace eng {
namespace {
std::function<DateTime()>& Source() {
    static std::function<DateTime()> src;
    return src;
}
DateTime pinned;
bool isPinned = false;
}  // namespace

DateTime Clock::UtcNow() {
    if (isPinned) return pinned;
    if (Source()) return Source()();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // A system clock set before year 1 or after 9999 reads as the calendar's end it passed.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return {std::clamp(ticks, -DateTime::kUnixEpochTicks, DateTime::kLastTick - DateTime::kUnixEpochTicks) +
            DateTime::kUnixEpochTicks};
}

void Clock::SetSource(std::function<DateTime()> source) {
    // A pin outranks the source, so it has to go or the new source would not be heard.
    isPinned = false;
    Source() = std::move(source);
}

void Clock::Pin(DateTime at) {
    pinned = at;
    isPinned = true;
}

void Clock::Advance(double seconds) {
    // An unpinned clock is first frozen at its current time, so after Advance it no longer runs by
    // itself.
    if (!isPinned) Pin(UtcNow());
    pinned = pinned.AddSeconds(seconds);
}

std::string Clock::LocalDate(const char* fmt) {
    std::time_t t = static_cast<std::time_t>(UtcNow().ToUnixSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    char buf[64];
    // strftime returns 0 when the text does not fit the 64 bytes, which gives an empty string.
    size_t n = std::strftime(buf, sizeof buf, fmt, &local);
    return std::string(buf, n);
}

}  // namespace eng
