#include "app/bot/BotLog.h"

#include <cstdio>

#include "engine/core/Time.h"

namespace bot {

std::string Clock() {
    double t = eng::Time::time;
    int m = int(t / 60);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%04.1f", m, t - 60.0 * m);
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
