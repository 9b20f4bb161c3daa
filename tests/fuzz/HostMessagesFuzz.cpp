// Fuzz target for the host messages: whatever the host sends, delivery never crashes; every
// message for a receiver is delivered exactly once, in order; every bad one is accounted for in
// the log (as a line or in a "(repeated N times)" count), and the log stays short lines that a
// host text cannot break or stretch.
//
// Input: messages separated by 0x1E, each "object 0x1F method [0x1F argument]" (no second 0x1F:
// no argument). A message that is the single byte 0x1D lets a second of real time pass; the
// messages between two of those arrive in one frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"

namespace {

class Echo : public eng::HostReceiver {
  public:
    std::vector<std::string> got;
    Echo() {
        OnHostMessage("Ping", [this] { got.push_back("Ping"); });
        OnHostMessage("Say", [this](const std::string& s) { got.push_back("Say:" + s); });
    }
};

struct Message {
    std::string object, method;
    eng::HostArg arg;
};

// A broken promise: says which, then stops the run as a finding.
void Broken(const char* check, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, line, check);
    __builtin_trap();
}
#define Expect(check) ((check) ? void() : Broken(#check, __LINE__))

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// The count a line gives for the line before it, "<base> (repeated N times)", or 0 when it is a
// line of its own. (A host text may hold such words too; only the exact form after its base
// counts.)
size_t RepeatCount(const std::string& line, const std::string& base) {
    const std::string head = base + " (repeated ";
    if (base.empty() || line.rfind(head, 0) != 0) return 0;
    std::string rest = line.substr(head.size());
    size_t digits = rest.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string::npos || digits > 9) return 0;
    size_t n = std::stoul(rest.substr(0, digits));
    return rest.substr(digits) == (n == 1 ? " time)" : " times)") ? n : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // Frames of messages.
    std::vector<std::vector<Message>> frames(1);
    bool utf8 = true;
    for (size_t start = 0; start <= input.size();) {
        size_t end = input.find('\x1E', start);
        if (end == std::string_view::npos) end = input.size();
        std::string_view m = input.substr(start, end - start);
        start = end + 1;
        if (m == "\x1D") {
            frames.emplace_back();
            continue;
        }
        size_t a = m.find('\x1F');
        size_t b = a == std::string_view::npos ? a : m.find('\x1F', a + 1);
        Message msg{std::string(m.substr(0, a)),
                    a == std::string_view::npos ? std::string() : std::string(m.substr(a + 1, b - a - 1)), std::nullopt};
        if (b != std::string_view::npos) msg.arg = std::string(m.substr(b + 1));
        utf8 = utf8 && ValidUtf8(msg.object) && ValidUtf8(msg.method);
        frames.back().push_back(std::move(msg));
    }

    eng::World::Reset();
    Echo& echo = eng::CreateObject("Target").AddComponent<Echo>();
    std::vector<std::string> expected;
    size_t ignored = 0;  // bad messages for the receiver
    {
        eng::LogCapture log;
        for (const std::vector<Message>& frame : frames) {
            for (size_t i = 0; i < frame.size(); ++i) {
                const Message& m = frame[i];
                eng::HostMessages::Post(m.object, m.method, m.arg);
                if (i >= eng::HostMessages::kMaxQueued || m.object != "Target") continue;  // dropped, or held
                if (m.method == "Ping")
                    expected.push_back("Ping");
                else if (m.method == "Say" && m.arg)
                    expected.push_back("Say:" + *m.arg);
                else
                    ++ignored;
            }
            eng::World::Get().Frame(1.0f);
        }
        // Whatever waits for an object is dropped after its hold; the reset writes a pending count.
        eng::World::Get().Frame(float(eng::HostMessages::kHoldSeconds) + 1);
        Expect(eng::HostMessages::Waiting() == 0);
        Expect(echo.got == expected);
        eng::World::Reset();

        size_t logged = 0;
        std::string base;  // the last line that is not a count
        for (const eng::LogLine& l : log.lines()) {
            const std::string& t = l.text;
            Expect(t.find('\n') == std::string::npos && t.find('\r') == std::string::npos);
            Expect(t.size() < 1300);  // two names of at most 120 bytes, escaped, and the words
            Expect(!utf8 || ValidUtf8(t));
            size_t count = RepeatCount(t, base);
            if (count == 0) {
                Expect(t != base);  // repeats are counted, not written again
                base = t;
            }
            // Only Target exists, so every "ignored" line is about it.
            if (base.rfind("host message ignored: ", 0) == 0) logged += count ? count : 1;
        }
        Expect(logged == ignored);
    }
    return 0;
}
