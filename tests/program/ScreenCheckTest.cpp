// The screen check where players are, in the real program on the shipped content: the bot plays
// a few game minutes with --check on an upright phone and on the smallest landscape window
// (headless: the check reads the interface trees, the camera and the font, not the pixels), and,
// under a window (xvfb-run), scripted scenes of scripts/screenshots on a small phone. Each run
// ends at the first violation with exit code 3 and names it. The desktop size plays in the long
// test; every size and every scene is scripts/screen-check.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string log;
};

Outcome Play(const std::string& name, const std::string& args) {
    fs::path root = fs::temp_directory_path() / ("mh-screen-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(root);
    fs::create_directories(root);
    std::string log = (root / "log").string();
    std::string cmd = args + " --check --seed 3 --utc-start 1800000000 --data-dir " + (root / "data").string() +
                      " > " + log + " 2>&1";
    Outcome r;
    int status = std::system(cmd.c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    r.log = ss.str();
    fs::remove_all(root);
    return r;
}

std::string FirstFailure(const std::string& log) {
    std::smatch m;
    return std::regex_search(log, m, std::regex("ERROR: [a-z]+ check failed: [^\n]*")) ? m[0].str() : "";
}

struct BotCase {
    const char* name;
    int width, height;
};

class ScreenCheckBot : public testing::TestWithParam<BotCase> {};

// Three game minutes at a frame of a tenth of a second: stations, their panels, the HUD filling
// up, boosters and the first purchases.
TEST_P(ScreenCheckBot, ThreeGameMinutesPassTheScreenCheck) {
    const BotCase c = GetParam();
    Outcome r = Play(c.name, std::string(MEADOWHIVE_BINARY) + " --headless --autoplay --dt 0.1 --frames 1800 --width " +
                             std::to_string(c.width) + " --height " + std::to_string(c.height));
    EXPECT_EQ(r.exitCode, 0) << FirstFailure(r.log);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.log, m, std::regex(R"(screen check passed (\d+) times at (\d+x\d+) by minute 2)")))
        << r.log.substr(0, 2000);
    EXPECT_GE(std::stoi(m[1]), 100) << "a check every game second";
    EXPECT_EQ(m[2].str(), std::to_string(c.width) + "x" + std::to_string(c.height));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenCheckBot,
                         testing::Values(BotCase{"Phone", 720, 1280}, BotCase{"SmallLandscape", 640, 360}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifdef MEADOWHIVE_WINDOWED
class ScreenCheckScene : public testing::TestWithParam<const char*> {};

// A scene as scripts/screenshots plays it, on the smallest phone, checked once more at its last
// frame (what the picture shows).
TEST_P(ScreenCheckScene, TheSceneOnASmallPhonePassesTheScreenCheck) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const std::string scene = GetParam();
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The window's system libraries keep allocations past exit (see QuitSignalTest).
    const std::string env = "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0";
    const int frames = scene == "bonus" ? 50 : 150;
    Outcome r = Play("scene-" + scene, "/usr/bin/env " + env + " xvfb-run -a -s '-screen 0 360x640x24' " +
                                       MEADOWHIVE_BINARY + " --width 360 --height 640 --frames " +
                                       std::to_string(frames) + " --scene " + scene);
    EXPECT_EQ(r.exitCode, 0) << FirstFailure(r.log) << "\n" << r.log.substr(0, 1500);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenCheckScene,
                         testing::Values("hive", "bagmarket", "sell", "changer", "offline", "bonus", "settings"));
#endif

}  // namespace
