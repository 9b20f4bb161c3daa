#include "engine/host/HostLog.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
struct State {
    std::string last;     // the last line written
    size_t repeats = 0;   // identical lines since it (or since the last count)
    double written = 0;   // real time the line or the last count was written
};
State& S() {
    static State s;
    return s;
}

void WriteRepeats() {
    State& s = S();
    if (s.repeats == 0) return;
    Log::Error(s.last + " (repeated " + std::to_string(s.repeats) + (s.repeats == 1 ? " time)" : " times)"));
    s.repeats = 0;
    s.written = Time::unscaledTime;
}
}  // namespace

std::string HostLog::Shown(std::string_view text) {
    size_t cut = text.size();
    if (cut > kShownBytes) {
        cut = kShownBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string out;
    out.reserve(cut + 24);
    for (size_t i = 0; i < cut; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // A line break in a name must not start a line of its own in the log.
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
    if (cut < text.size()) out += "…(" + std::to_string(text.size()) + " bytes)";
    return out;
}

void HostLog::Error(const std::string& line) {
    State& s = S();
    if (line == s.last) {
        ++s.repeats;
        Tick();
        return;
    }
    WriteRepeats();
    Log::Error(line);
    s.last = line;
    s.written = Time::unscaledTime;
}

void HostLog::Tick() {
    State& s = S();
    if (s.repeats > 0 && Time::unscaledTime - s.written >= kRepeatSeconds) WriteRepeats();
}

void HostLog::Reset() {
    WriteRepeats();
    S() = State{};
}

}  // namespace eng
