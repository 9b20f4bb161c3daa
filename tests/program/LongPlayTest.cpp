// Long play: the autoplay bot plays the real program on the shipped content for an hour and a half
// of game time, as a series of processes on one data folder, each ended after 10 to 20 game
// minutes by its frame count (the focus-loss save) and the next started where it stopped, the
// clock going on from the previous end. Every process runs the world check after each game minute
// (--check). Faults a player meets over time show here: a world that decays, a restart that loses
// or changes something, a harvest that dries up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program/ErrorLines.h"
#include "data/PlayerDataManager.h"
#include "engine/core/DataFolder.h"
#include "engine/core/World.h"

namespace {

namespace fs = std::filesystem;

// Most of a run's cost is the physics, which steps every 0.02 s of game time whatever the frame
// time: coarser frames save little, and past 0.16 s (eight steps a frame) the physics falls behind.
constexpr double kDt = 0.1;
// Game minutes of each process: uneven, so that restarts fall at different moments of the loop.
constexpr int kSegmentMinutes[] = {12, 17, 10, 20, 15, 16};
constexpr double kUtcStart = 1'800'000'000;  // Unix seconds of the first start
constexpr int kHoneyWindowMinutes = 5;

struct Process {
    int minutes = 0;
    int exitCode = -1;
    std::string log;
    int framesPlayed = 0;
    std::string startState, endState;
    std::vector<int> checkedMinutes;     // "world check passed at minute M"
    std::string failure;                 // the world check's failure, if any
    std::vector<double> honeyPerMinute;  // from the bot's minute lines
    int boatsLoaded = 0;                 // "a boat sailed off with N honey"
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Match(const std::string& text, const std::regex& re) {
    std::smatch m;
    return std::regex_search(text, m, re) ? m[1].str() : std::string();
}

Process Play(const fs::path& root, int index, int minutes, double utcStart) {
    Process p;
    p.minutes = minutes;
    int frames = int(std::lround(minutes * 60 / kDt));
    fs::path log = root / ("run-" + std::to_string(index) + ".log");
    char cmd[1024];
    std::snprintf(
        cmd, sizeof cmd,
        "%s --headless --autoplay --check --seed %d --dt %g --frames %d --data-dir %s --utc-start %.1f "
        "> %s 2>&1",
        MEADOWHIVE_BINARY, 11 + index, kDt, frames, (root / "data").c_str(), utcStart, log.c_str());
    int status = std::system(cmd);
    p.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    p.log = ReadAll(log);

    p.startState = Match(p.log, std::regex(R"((?:^|\n)state start: ([^\n]*))"));
    p.endState = Match(p.log, std::regex(R"((?:^|\n)state end: ([^\n]*))"));
    p.failure = Match(p.log, std::regex(R"((world check failed: [^\n]*))"));
    std::string played = Match(p.log, std::regex(R"(headless run ended after (\d+) frames)"));
    p.framesPlayed = played.empty() ? 0 : std::stoi(played);
    std::regex checked(R"((?:^|\n)world check passed at minute (\d+))");
    for (auto it = std::sregex_iterator(p.log.begin(), p.log.end(), checked); it != std::sregex_iterator();
         ++it)
        p.checkedMinutes.push_back(std::stoi((*it)[1]));
    std::regex minute(
        R"(\[autoplay \d+:\d+\.\d\] minute: island \d+, gold [^,]+, honey [^,]+, bees \d+ \(owned \d+, )"
        R"(gathering \d+\), flowers alive \d+ of \d+, honey collected this minute ([-+0-9.eE]+|nan|inf))");
    for (auto it = std::sregex_iterator(p.log.begin(), p.log.end(), minute); it != std::sregex_iterator();
         ++it)
        p.honeyPerMinute.push_back(std::stod((*it)[1]));
    std::regex boat(R"(\] a boat sailed off with )");
    p.boatsLoaded =
        int(std::distance(std::sregex_iterator(p.log.begin(), p.log.end(), boat), std::sregex_iterator()));
    return p;
}

// "... bees [Common:2,Rare:0] owned O ...": the bees listed and O.
bool OwnedAndListed(const std::string& state, int& listed, int& owned) {
    std::smatch m;
    if (!std::regex_search(state, m, std::regex(R"(bees \[([^\]]*)\] owned (\d+))"))) return false;
    std::string list = m[1];
    listed = list.empty() ? 0 : int(std::count(list.begin(), list.end(), ',')) + 1;
    owned = std::stoi(m[2]);
    return true;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

TEST(LongPlay, NinetyGameMinutesAcrossRestartsKeepTheWorldSound) {
    auto wallStart = std::chrono::steady_clock::now();
    fs::path root = fs::temp_directory_path() / ("mh-longplay-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");

    std::vector<Process> runs;
    double utc = kUtcStart;
    for (int minutes : kSegmentMinutes) {
        int index = int(runs.size());
        runs.push_back(Play(root, index, minutes, utc));
        const Process& p = runs.back();
        // The next process starts at the moment this one ended (what it played, even if it stopped
        // early), so the record's times stay consistent.
        utc += p.framesPlayed * kDt;
        std::printf("process %d: %d game minutes, exit %d, %zu world checks passed%s%s\n", index, minutes,
                    p.exitCode, p.checkedMinutes.size(), p.failure.empty() ? "" : ", ", p.failure.c_str());
        std::fflush(stdout);
    }

    // Every process ends normally: its frames ran out with every world check passed.
    for (size_t i = 0; i < runs.size(); ++i) {
        const Process& p = runs[i];
        std::string tail = p.log.substr(p.log.size() - std::min<size_t>(p.log.size(), 2000));
        EXPECT_EQ(p.exitCode, 0) << "process " << i << ": " << (p.failure.empty() ? tail : p.failure);
        if (p.exitCode == 0) {
            EXPECT_EQ(p.framesPlayed, int(std::lround(p.minutes * 60 / kDt)))
                << "process " << i << " stopped early";
        }
        EXPECT_FALSE(p.startState.empty()) << "process " << i << " printed no start state";
        EXPECT_FALSE(p.endState.empty()) << "process " << i << " printed no end state";
        EXPECT_EQ(JoinLines(UnexpectedErrorLines(p.log)), "") << "process " << i << " logged errors";
    }

    // A restart brings back exactly what the last process ended with, and every listed bee is
    // owned by the keeper.
    for (size_t i = 0; i < runs.size(); ++i) {
        for (const std::string* state : {&runs[i].startState, &runs[i].endState}) {
            int listed = 0, owned = 0;
            if (!OwnedAndListed(*state, listed, owned)) continue;  // absent: reported above
            EXPECT_EQ(owned, listed) << "process " << i << ": " << *state;
        }
        if (i > 0) {
            EXPECT_EQ(runs[i].startState, runs[i - 1].endState)
                << "restart " << i << ": the start of process " << i << " differs from the end of process "
                << i - 1;
        }
    }

    // One world check per whole minute of recorded play time, counted on across restarts.
    std::vector<int> checked;
    for (const Process& p : runs)
        checked.insert(checked.end(), p.checkedMinutes.begin(), p.checkedMinutes.end());
    eng::World::Reset();
    eng::DataFolder::SetOverride((root / "data").string());
    PlayerDataManager::Forget();
    double recordedSeconds = Record().totalPlayTime;
    int recordedMinutes = int(recordedSeconds / 60);
    PlayerDataManager::Forget();
    std::vector<int> expected(size_t(std::max(recordedMinutes, 0)));
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(checked, expected) << "world checks passed at minutes 1 to " << recordedMinutes
                                 << " of recorded play time, once each";

    // The harvest never stops: honey comes in within every five minutes of game time.
    std::vector<double> honey;
    for (const Process& p : runs) honey.insert(honey.end(), p.honeyPerMinute.begin(), p.honeyPerMinute.end());
    std::vector<double> windows;
    for (size_t m = 0; m + kHoneyWindowMinutes <= honey.size(); ++m)
        windows.push_back(
            std::accumulate(honey.begin() + long(m), honey.begin() + long(m + kHoneyWindowMinutes), 0.0));
    EXPECT_FALSE(honey.empty()) << "no minute lines from the bot";
    for (size_t m = 0; m < windows.size(); ++m)
        EXPECT_GT(windows[m], 0) << "no honey collected in game minutes " << m + 1 << " to "
                                 << m + kHoneyWindowMinutes;

    // Both ways of selling are played: the bot takes turns between the market and the boats dock.
    int boats = 0;
    for (const Process& p : runs) boats += p.boatsLoaded;
    EXPECT_GT(boats, 0) << "no boat left the dock loaded";

    double secondsPlayed = 0;
    for (const Process& p : runs) secondsPlayed += p.framesPlayed * kDt;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf(
        "long play: %.1f game minutes played (%.1f recorded), %zu restarts, %zu world checks passed, honey "
        "per "
        "%d-minute window min %.6g median %.6g (%zu minute lines), %d boats loaded, %.0f s wall\n",
        secondsPlayed / 60, recordedSeconds / 60, runs.size() - 1, checked.size(), kHoneyWindowMinutes,
        windows.empty() ? 0.0 : *std::min_element(windows.begin(), windows.end()), Median(windows),
        honey.size(), boats, wall);
    if (testing::Test::HasFailure())
        std::printf("the processes' logs are kept in %s\n", root.c_str());
    else
        fs::remove_all(root);
    eng::World::Reset();
}

}  // namespace
