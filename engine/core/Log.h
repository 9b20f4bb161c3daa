#pragma once
// The engine log: plain lines, normal or error. Lines go to every sink; the default sink writes to
// standard output (errors prefixed "ERROR: "). Tests use LogCapture to read what was logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct LogLine {
    bool error;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view line);
    static void Error(std::string_view line);
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The stdout sink is on by default; headless tests turn it off to keep output short.
    static void SetConsole(bool on);
};

// Collects every line logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view text, bool errorOnly = false) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    int sink_;
    std::vector<LogLine> lines_;
};

}  // namespace eng
