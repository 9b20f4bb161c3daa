// Runs the real program with good and bad command lines; only the good one starts the game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/program/ErrorLines.h"

namespace {
struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

ProgramRun Program(const std::string& args) {
    std::string cmd = std::string(MEADOWHIVE_BINARY) + " " + args + " 2>&1";
    ProgramRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

TEST(CommandLine, HelpListsEveryOption) {
    ProgramRun r = Program("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option :
         {"--headless", "--autoplay", "--frames", "--dt", "--seed", "--data-dir", "--content", "--screenshot",
          "--width", "--height", "--fullscreen", "--developer", "--utc-start", "--check"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

TEST(CommandLine, BadValuesAreRefusedWithExitTwo) {
    struct Case {
        const char* args;
        const char* named;  // what the message must mention
    };
    const Case cases[] = {
        {"--frames abc", "--frames"},
        {"--frames -5", "--frames"},
        {"--frames 12x", "--frames"},
        {"--dt -1", "--dt"},
        {"--dt 0", "--dt"},
        {"--dt fast", "--dt"},
        {"--seed x", "--seed"},
        {"--seed -1", "--seed"},
        {"--width wide", "--width"},
        {"--height 0", "--height"},
        {"--utc-start soon", "--utc-start"},
        {"--utc-start 1e12", "--utc-start"},  // after the year 9999: no date could be stamped
        {"--utc-start inf", "--utc-start"},
        {"--utc-start nan", "--utc-start"},
        {"--frames", "--frames"},  // a value is missing
        {"--no-such-option", "--no-such-option"},
    };
    for (const Case& c : cases) {
        ProgramRun r = Program(std::string("--headless ") + c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.named), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_EQ(r.output.find("data folder"), std::string::npos) << c.args << ": the game started";
    }
}

TEST(CommandLine, GoodValuesRunTheGame) {
    // A folder of this run alone: two builds' suites may run side by side on one machine.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("meadowhive_cli_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    ProgramRun r = Program("--headless --frames 3 --dt 0.05 --seed 42 --utc-start 1700000000 --data-dir " +
                           dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("data folder " + dir.string()), std::string::npos) << r.output;
    EXPECT_EQ(JoinLines(UnexpectedErrorLines(r.output)), "");
    std::filesystem::remove_all(dir);
}
