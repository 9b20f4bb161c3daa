#pragma once
// Wall-clock time. DateTime counts 100-nanosecond ticks since 0001-01-01 00:00 UTC, so "zero" is
// a valid, very old moment (what a new record's time stamps hold). UtcNow is injectable: tests and
// the headless runner pin or advance it.
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

struct DateTime {
    int64_t ticks = 0;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    // The calendar's last moment, 9999-12-31 23:59:59.9999999. Moments made from seconds stay in
    // 0 ... kLastTick, so a clock, a span added to it and what is stored from them are always
    // dates the record reads back (and the difference of two never overflows).
    static constexpr int64_t kLastTick = 3'155'378'975'999'999'999;

    static DateTime FromUnixSeconds(double s) { return DateTime{kUnixEpochTicks}.AddSeconds(s); }
    double ToUnixSeconds() const { return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond; }
    // Checked before the cast: NaN moves nothing, a span past either end of the calendar stops at
    // that end.
    DateTime AddSeconds(double s) const {
        if (s != s) return *this;
        const double at = static_cast<double>(ticks) + s * kTicksPerSecond;
        if (at <= 0) return {0};
        if (at >= static_cast<double>(kLastTick)) return {kLastTick};
        const int64_t sum = ticks + static_cast<int64_t>(s * kTicksPerSecond);
        return {sum < 0 ? 0 : sum > kLastTick ? kLastTick : sum};
    }
    // Seconds from `earlier` to this (negative when this is earlier).
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }
    bool operator<(DateTime o) const { return ticks < o.ticks; }
    bool operator>(DateTime o) const { return ticks > o.ticks; }
    bool operator<=(DateTime o) const { return ticks <= o.ticks; }
    bool operator>=(DateTime o) const { return ticks >= o.ticks; }
    bool operator==(DateTime o) const { return ticks == o.ticks; }
    bool operator!=(DateTime o) const { return ticks != o.ticks; }
};

class Clock {
public:
    static DateTime UtcNow();
    // Replace the system clock (null restores it).
    static void SetSource(std::function<DateTime()> source);
    // Pin the clock at a moment; Advance moves a pinned clock.
    static void Pin(DateTime at);
    static void Advance(double seconds);
    // The local calendar date of UtcNow formatted with strftime (for example "%Y%m%d").
    static std::string LocalDate(const char* strftimeFormat);
};

}  // namespace eng
