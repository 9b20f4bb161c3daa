// The same seed and frame time play the same game. Two headless runs of the real program from
// empty data folders print the same world state line (17 digits of gold and honey, every bee, the
// boosters' time left) after every game minute for twenty minutes; and the window, under xvfb-run
// at the headless run's screen size, plays the same minutes as the headless run until its first
// full-screen advertisement card.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float kDt = 0.1f;
// The loader scene and the first frames of the game scene come before the first game minute.
constexpr int kLoadFrames = 300;

fs::path Root() {
    return fs::temp_directory_path() / ("mh-determinism-" + std::to_string(::getpid()));
}

struct BotRun {
    std::vector<std::string> states;  // the lines "state at minute N: ...", in order
    std::string output;
};

// Runs the bot with the world check for `minutes` game minutes from an empty data folder. `prefix` goes before the program (an
// environment and xvfb-run for the window), `front` after it (--headless, or the window's size).
BotRun Play(const std::string& name, const std::string& prefix, const std::string& front, int minutes) {
    const fs::path data = Root() / name;
    fs::create_directories(data);
    const fs::path log = Root() / (name + ".log");
    const int frames = kLoadFrames + int(minutes * 60 / kDt);
    const std::string cmd = prefix + std::string(MEADOWHIVE_BINARY) + " " + front +
                            " --autoplay --check --seed 11 --utc-start 1800000000 --dt " + std::to_string(kDt) +
                            " --frames " + std::to_string(frames) + " --data-dir " + data.string() + " > " +
                            log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(log);
    BotRun run;
    std::string line;
    while (std::getline(in, line)) {
        run.output += line + "\n";
        if (line.rfind("state at minute ", 0) == 0) run.states.push_back(line);
    }
    EXPECT_EQ(status, 0) << cmd << "\n" << run.output.substr(0, 3000);
    EXPECT_GE(int(run.states.size()), minutes) << name << ": fewer minutes than asked for\n"
                                               << run.output.substr(0, 3000);
    if (int(run.states.size()) > minutes) run.states.resize(minutes);
    return run;
}

// The whole game minutes before the bot first met a full-screen card (its line "[autoplay MM:SS.s]
// waits out an interstitial ..."), or `all` when it met none.
int MinutesBeforeTheFirstCard(const std::string& output, int all) {
    const size_t at = output.find(" waits out an interstitial");
    if (at == std::string::npos) return all;
    const size_t open = output.rfind("[autoplay ", at);
    return open == std::string::npos ? 0 : std::stoi(output.substr(open + 10, output.find(':', open) - open - 10));
}

void ExpectSameLines(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "the runs part at game minute " << i + 1;
}

class Determinism : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(Root());
        fs::create_directories(Root());
    }
    void TearDown() override { fs::remove_all(Root()); }
};

TEST_F(Determinism, TwoHeadlessRunsPrintTheSameStateEveryMinute) {
    const BotRun first = Play("first", "", "--headless", 20);
    const BotRun second = Play("second", "", "--headless", 20);
    ExpectSameLines(first.states, second.states);
}

#ifdef MEADOWHIVE_WINDOWED
// The window steps at the same fixed frame time and keeps the same stepped clock. What differs by
// design is the advertisement stand-in, which a window shows and a headless run does not: a
// rewarded one waits for the player's tap in a window and answers at once headless
// (MEADOWHIVE_REWARDED=complete makes the window's answer as the headless one does), and an
// interstitial is a card over the window for a moment, which the bot waits out. So the runs are
// compared up to the window's first card; the host's grace time keeps every card out of the first
// three minutes. The screen is the headless run's 1280x720: the bot taps the interface, whose
// layout follows the screen.
TEST_F(Determinism, TheWindowPlaysTheSameMinutesAsTheHeadlessRun) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not found";
    BotRun headless = Play("headless", "", "--headless", 5);
    // The GL driver keeps allocations to its exit, which the leak checker would take for ours.
    BotRun windowed = Play("windowed",
                        "env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 MEADOWHIVE_REWARDED=complete "
                        "xvfb-run -a -s '-screen 0 1280x720x24' ",
                        "--width 1280 --height 720", 5);
    const int same = MinutesBeforeTheFirstCard(windowed.output, 5);
    ASSERT_GE(same, 3) << "a card came before the host's grace time ran out";
    headless.states.resize(std::min<size_t>(headless.states.size(), same));
    windowed.states.resize(std::min<size_t>(windowed.states.size(), same));
    ExpectSameLines(headless.states, windowed.states);
}
#endif

}  // namespace
