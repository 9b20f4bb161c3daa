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
    LogLine l{error, std::string(line)};
    if (S().console) {
        std::fprintf(stdout, "%s%s\n", error ? "ERROR: " : "", l.text.c_str());
        std::fflush(stdout);
    }
    auto sinks = S().sinks;  // a sink may remove itself
    for (auto& [id, fn] : sinks) fn(l);
}
}  // namespace

void Log::Info(std::string_view line) { Emit(false, line); }
void Log::Error(std::string_view line) { Emit(true, line); }
int Log::AddSink(Sink sink) {
    int id = S().next++;
    S().sinks[id] = std::move(sink);
    return id;
}
void Log::RemoveSink(int id) { S().sinks.erase(id); }
void Log::SetConsole(bool on) { S().console = on; }

LogCapture::LogCapture() {
    sink_ = Log::AddSink([this](const LogLine& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }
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
