// The real program and its data folder: one game writes a folder at a time, and a clock at the
// calendar's end still stamps saves that the next start reads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/StoredFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace stored_files;
using namespace child_process;

struct Outcome {
    int exitCode = -1;
    std::string output;
};

// The program with these arguments.
pid_t Start(std::vector<std::string> args, const fs::path& log) {
    args.insert(args.begin(), MEADOWHIVE_BINARY);
    return Spawn(args, log);
}

Outcome Finish(pid_t pid, const fs::path& log) {
    int status = -1;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(log)};
}

Outcome Play(const std::vector<std::string>& args, const fs::path& log) {
    return Finish(Start(args, log), log);
}

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("mh-folder-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        data = (root / "data").string();
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    std::string data;
};

TEST_F(DataFolderTest, ASecondGameOnTheSameFolderSaysSoAndLeavesItAlone) {
    pid_t first = Start({"--headless", "--frames", "100000000", "--utc-start", "1800000000", "--data-dir", data},
                        root / "first.log");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(fs::path(data) / kFileName) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(fs::path(data) / kFileName)) << Text(root / "first.log");
    const std::string before = ReadRaw((fs::path(data) / kFileName).string());

    Outcome second = Play({"--headless", "--frames", "30", "--data-dir", data}, root / "second.log");
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("is in use by another running game (process " + std::to_string(first) + ")"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("meadowhive 1"), std::string::npos) << "the second game did not start";

    kill(first, SIGTERM);
    EXPECT_EQ(Finish(first, root / "first.log").exitCode, 0);
    // Free again once the first has gone (a killed holder frees it as well: the lock is the
    // process's open file).
    EXPECT_EQ(Play({"--headless", "--frames", "3", "--data-dir", data}, root / "third.log").exitCode, 0);
}

// Started in the calendar's last minute and played past its end, the game still saves dates the
// next start reads: the clock stops at the end instead of leaving the calendar.
TEST_F(DataFolderTest, AClockAtTheCalendarsEndStillSavesARecordThatReads) {
    Outcome end = Play({"--headless", "--frames", "1200", "--dt", "0.1", "--utc-start", "253402300740", "--data-dir",
                    data},
                   root / "end.log");
    ASSERT_EQ(end.exitCode, 0) << end.output;
    Outcome next = Play({"--headless", "--frames", "3", "--utc-start", "1800000000", "--data-dir", data},
                    root / "next.log");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.output.find("damaged"), std::string::npos) << next.output;
}

}  // namespace
