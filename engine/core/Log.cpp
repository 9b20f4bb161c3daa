#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
struct State {
    std::map<int, Log::Sink> sinks;
    int next = 1;
    bool console = true;
};
State& S() {
    static State s;
    return s;
}
void Emit(bool error, std::string_view line) {
    State& s = S();
    if (s.console) {
        std::fprintf(stdout, "%s%.*s\n", error ? "ERROR: " : "", int(line.size()), line.data());
        std::fflush(stdout);
    }
    if (s.sinks.empty()) return;  // the line is copied only for sinks
    LogLine l{error, std::string(line)};
    // The sinks there were when the line came, each once, even if a sink removes itself or adds
    // another (found again by id after each call, instead of walking a copy of the map).
    const int last = s.next;
    for (auto it = s.sinks.begin(); it != s.sinks.end() && it->first < last;) {
        const int id = it->first;
        Log::Sink fn = it->second;  // the sink may remove itself while it runs
        fn(l);
        it = s.sinks.upper_bound(id);
    }
}
}  // namespace

void Log::Info(std::string_view line) {
    Emit(false, line);
}
void Log::Error(std::string_view line) {
    Emit(true, line);
}
int Log::AddSink(Sink sink) {
    int id = S().next++;
    S().sinks[id] = std::move(sink);
    return id;
}
void Log::RemoveSink(int id) {
    S().sinks.erase(id);
}
void Log::SetConsole(bool on) {
    S().console = on;
}

LogCapture::LogCapture() {
    sink_ = Log::AddSink([this](const LogLine& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}
bool LogCapture::Contains(std::string_view text, bool errorOnly) const {
    for (auto& l : lines_)
        if ((!errorOnly || l.error) && l.text.find(text) != std::string::npos) return true;
    return false;
}
size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace eng
