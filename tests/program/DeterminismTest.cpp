// The same seed and frame time play the same game. Two headless runs of the real program from
// empty data folders print the same world state line (17 digits of gold and honey, every bee, the
// boosters' time left) after every game minute for twenty minutes; and the window, under xvfb-run
// at the headless run's screen size, plays the same first five minutes as the headless run.
#include <gtest/gtest.h>
#include <unistd.h>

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

// Runs the bot with the world check for `minutes` game minutes from an empty data folder and
// returns the lines "state at minute N: ..." in order. `prefix` goes before the program (an
// environment and xvfb-run for the window), `front` after it (--headless, or the window's size).
std::vector<std::string> StateLines(const std::string& name, const std::string& prefix, const std::string& front,
                                    int minutes) {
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
    std::vector<std::string> lines;
    std::string output, line;
    while (std::getline(in, line)) {
        output += line + "\n";
        if (line.rfind("state at minute ", 0) == 0) lines.push_back(line);
    }
    EXPECT_EQ(status, 0) << cmd << "\n" << output.substr(0, 3000);
    EXPECT_GE(int(lines.size()), minutes) << name << ": fewer minutes than asked for\n" << output.substr(0, 3000);
    if (int(lines.size()) > minutes) lines.resize(minutes);
    return lines;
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
    const std::vector<std::string> first = StateLines("first", "", "--headless", 20);
    const std::vector<std::string> second = StateLines("second", "", "--headless", 20);
    ExpectSameLines(first, second);
}

#ifdef MEADOWHIVE_WINDOWED
// The window steps at the same fixed frame time and keeps the same stepped clock. Its one designed
// difference is the rewarded advertisement: a window shows the stand-in and waits for the player's
// tap, a headless run has it answer at once; MEADOWHIVE_REWARDED=complete makes the window's
// stand-in answer as the headless one does. The screen is the headless run's 1280x720: the bot
// taps the interface, whose layout follows the screen.
TEST_F(Determinism, TheWindowPlaysTheSameMinutesAsTheHeadlessRun) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not found";
    const std::vector<std::string> headless = StateLines("headless", "", "--headless", 5);
    // The GL driver keeps allocations to its exit, which the leak checker would take for ours.
    const std::vector<std::string> windowed =
        StateLines("windowed",
                   "env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 MEADOWHIVE_REWARDED=complete "
                   "xvfb-run -a -s '-screen 0 1280x720x24' ",
                   "--width 1280 --height 720", 5);
    ExpectSameLines(headless, windowed);
}
#endif

}  // namespace
