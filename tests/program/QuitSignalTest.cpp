// The real program ended by SIGTERM, SIGINT or SIGHUP, headless and in a window (under xvfb-run
// when it is installed): each signal takes the focus-loss path, which stamps the times and saves,
// and the program exits 0.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/program/ErrorLines.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/StoredFiles.h"

namespace {

using namespace stored_files;
using namespace child_process;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A started program: its process, its log, and the data folder it plays in.
struct Child {
    std::string name;
    int signal;
    fs::path folder;
    pid_t pid = -1;     // the process waited for (xvfb-run for a windowed run)
    pid_t target = -1;  // the process signalled (the program itself)
    int status = -1;
    int64_t stampedBefore = 0;  // the record's lastExitTime when the signal was sent
};

bool WaitFor(const std::function<bool()>& ready, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The record as the program left it, read as the store reads a file.
PlayerDataManager Saved(const fs::path& folder) {
    std::string bytes = ReadRaw((folder / kFileName).string());
    auto read = SaveFileStore::DecodeFile<FieldDataRepository>(bytes);
    PlayerDataManager r;
    std::string error;
    EXPECT_TRUE(read.ok() && read.value && Store::SetFieldsData(r, *read.value, &error)) << error;
    return r;
}

bool HaveXvfbRun() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

TEST(QuitSignals, EachQuitSignalSavesAndExitsZeroInBothModes) {
    const fs::path root = fs::temp_directory_path() / ("mh-quit-" + std::to_string(getpid()));
    fs::remove_all(root);
    std::vector<Child> runs;
    const std::vector<std::pair<int, std::string>> signals = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    bool windowed = false;
#ifdef MEADOWHIVE_WINDOWED
    windowed = HaveXvfbRun();
#endif
    // All runs at once: each plays in its own folder, so the slow window starts overlap.
    for (bool window : {false, true}) {
        if (window && !windowed) continue;
        for (auto& [sig, name] : signals) {
            Child r{std::string(window ? "windowed " : "headless ") + name, sig,
                    root / (window ? "w" : "h") / name};
            fs::create_directories(r.folder);
            const std::string data = (r.folder / "data").string();
            if (window) {
                // The shell writes its own id and becomes the program, so the signal reaches the
                // program and not xvfb-run.
                const std::string script = "echo $$ > " + (r.folder / "pid").string() + "; exec " +
                                           MEADOWHIVE_BINARY + " --width 320 --height 240 --data-dir " + data;
                // The window's system libraries (D-Bus, the GL driver) keep allocations past exit,
                // which a sanitizer build reports as leaks; the window runs without leak checks.
                const char* asan = std::getenv("ASAN_OPTIONS");
                const std::string noLeaks =
                    "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0";
                r.pid =
                    Spawn({"/usr/bin/env", noLeaks, "xvfb-run", "-a", "sh", "-c", script}, r.folder / "log");
            } else {
                r.pid = r.target = Spawn({MEADOWHIVE_BINARY, "--headless", "--frames", "100000000",
                                          "--utc-start", "1800000000", "--seed", "3", "--data-dir", data},
                                         r.folder / "log");
            }
            runs.push_back(r);
        }
    }
    ASSERT_FALSE(runs.empty());
    if (!windowed) std::printf("xvfb-run not found: the windowed runs are left out\n");

    for (Child& r : runs) {
        SCOPED_TRACE(r.name);
        // The game scene's root saves as it starts: from then on the game manager is there.
        const fs::path record = r.folder / "data" / kFileName;
        ASSERT_TRUE(WaitFor([&] { return fs::exists(record); }, 60)) << Text(r.folder / "log");
        if (r.target < 0) {
            ASSERT_TRUE(WaitFor([&] { return !Text(r.folder / "pid").empty(); }, 10));
            r.target = std::stoi(Text(r.folder / "pid"));
        }
        // A window may gain its focus twice (the second gain counts the time away and stamps
        // it); the exit stamps a later moment.
        r.stampedBefore = Saved(r.folder / "data").lastExitTime.ticks;
        kill(r.target, r.signal);
    }
    for (Child& r : runs) {
        SCOPED_TRACE(r.name);
        bool ended = WaitFor([&] { return waitpid(r.pid, &r.status, WNOHANG) == r.pid; }, 60);
        if (!ended) {
            kill(r.target, SIGKILL);
            waitpid(r.pid, &r.status, 0);
        }
        ASSERT_TRUE(ended) << "still running after " << r.name;
        const std::string log = Text(r.folder / "log");
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << log.substr(0, 2000);
        EXPECT_EQ(JoinLines(UnexpectedErrorLines(log)), "");
        EXPECT_NE(log.find("stopping on " + r.name.substr(r.name.find(' ') + 1)), std::string::npos) << log;
        const PlayerDataManager saved = Saved(r.folder / "data");
        EXPECT_GT(saved.lastExitTime.ticks, r.stampedBefore) << "the focus-loss path stamped the exit and saved";
        EXPECT_EQ(saved.playTimeStart, saved.lastExitTime);
    }
    fs::remove_all(root);
}

// Output into a closed pipe (`meadowhive ... | head -1` after head has gone): the game plays on
// and ends as it should, with its exit save, instead of dying of SIGPIPE at the next log line.
TEST(QuitSignals, AClosedPipeNeitherEndsTheGameNorLosesItsSave) {
    const fs::path folder = fs::temp_directory_path() / ("mh-pipe-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);  // nobody reads: every write to the pipe fails
    const std::vector<std::string> args = {MEADOWHIVE_BINARY, "--headless", "--frames", "300", "--utc-start",
                                           "1800000000", "--seed", "3", "--data-dir", (folder / "data").string()};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    int status = -1;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "exit status");
    EXPECT_NE(Saved(folder / "data").lastExitTime.ticks, 0) << "the exit save happened";
    fs::remove_all(folder);
}

}  // namespace
