#include "app/bot/BotLog.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace bot {

std::string Clock() {
    // Rounded to tenths first, so that 59.96 s reads 01:00.0 and never 00:60.0.
    long long tenths = std::llround(eng::Time::time * 10);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld.%lld", tenths / 600, tenths % 600 / 10, tenths % 10);
    return buf;
}

void Say(const std::string& what) {
    std::printf("[autoplay %s] %s\n", Clock().c_str(), what.c_str());
}

std::string Num(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
}

}  // namespace bot
