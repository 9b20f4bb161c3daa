// The whole loop, played by the autoplay bot in the real program: honey is harvested and sold,
// gold is earned and spent on upgrades and islands, the record is saved on entering the base, and
// a restart from the same data folder brings back gold, levels, island and honey.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/program/ErrorLines.h"
#include "data/PlayerDataManager.h"
#include "engine/core/DataFolder.h"
#include "engine/core/World.h"

namespace {

constexpr float kDt = 0.1f;  // a large fixed frame time keeps the run short
// Half an hour of play (honey balls left lying about rest outside the physics, so a long run stays
// quick).
constexpr int kGameSeconds = 30 * 60;

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult Play(const std::string& dataDir, int frames) {
    std::string log = dataDir + "/../run.log";
    std::string cmd = std::string(MEADOWHIVE_BINARY) +
                      " --headless --autoplay --seed 7 --utc-start 1800000000" + " --dt " +
                      std::to_string(kDt) + " --frames " + std::to_string(frames) + " --data-dir " + dataDir +
                      " > " + log + " 2>&1";
    RunResult r;
    r.exitCode = std::system(cmd.c_str());
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

int Count(const std::string& text, const std::regex& re) {
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

// The bot's summary line of the record: "<label>: island N, gold G, honey H, bees B, bee power P,
// bag L, weapon W, ...".
struct Summary {
    int island = -1, bees = -1, power = -1, bag = -1, weapon = -1;
    double gold = -1, honey = -1;
};
bool ParseSummary(const std::string& text, const std::string& label, Summary& s) {
    std::regex re(
        label +
        R"(: island (\d+), gold ([0-9.]+), honey ([0-9.]+), bees (\d+), bee power (\d+), bag (\d+), weapon (\d+))");
    std::smatch m;
    if (!std::regex_search(text, m, re)) return false;
    s.island = std::stoi(m[1]);
    s.gold = std::stod(m[2]);
    s.honey = std::stod(m[3]);
    s.bees = std::stoi(m[4]);
    s.power = std::stoi(m[5]);
    s.bag = std::stoi(m[6]);
    s.weapon = std::stoi(m[7]);
    return true;
}

TEST(Autoplay, HalfAnHourOfPlayThenARestart) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("mh-e2e-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    std::string data = (root / "data").string();

    RunResult first = Play(data, int(kGameSeconds / kDt));
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 2000);
    int purchases = Count(first.output, std::regex(R"(\] bought )"));
    int islands = Count(first.output, std::regex(R"(\] paid the next island)"));
    EXPECT_GE(purchases, 10) << "upgrades were bought";
    EXPECT_GE(islands, 1) << "the bot reached another island";
    EXPECT_GE(Count(first.output, std::regex(R"(\] opened chest \d+ on island 1: )")), 2)
        << "the bot opened both chests of the first island";
    EXPECT_GE(Count(first.output, std::regex(R"((^|\n)saved\n)")), 1)
        << "the record is saved on entering the base";
    EXPECT_EQ(JoinLines(UnexpectedErrorLines(first.output)), "") << "the first run logged errors";

    // What the file holds now is what a restart must bring back.
    eng::World::Reset();
    eng::DataFolder::SetOverride(data);
    PlayerDataManager::Forget();
    const PlayerDataManager& saved = Record();
    EXPECT_GT(saved.totalGoldEarned, 0) << "gold was earned";
    EXPECT_GT(saved.totalGoldEarned, saved.gold) << "and spent";
    EXPECT_GT(saved.bagLevel + saved.weaponLevel + saved.beePowerLevel, 0);
    EXPECT_GE(saved.levelNumber, 1);

    RunResult second = Play(data, 10);
    ASSERT_EQ(second.exitCode, 0) << second.output.substr(0, 2000);
    Summary start;
    ASSERT_TRUE(ParseSummary(second.output, R"(\] start)", start)) << second.output.substr(0, 2000);
    EXPECT_EQ(JoinLines(UnexpectedErrorLines(second.output)), "") << "the restart logged errors";
    EXPECT_EQ(start.island, saved.levelNumber + 1);
    EXPECT_NEAR(start.gold, saved.gold, 0.01);
    EXPECT_NEAR(start.honey, saved.GetCurrenciesCount(), 0.01);
    EXPECT_EQ(start.bees, saved.GetBeesCount());
    EXPECT_EQ(start.power, saved.beePowerLevel);
    EXPECT_EQ(start.bag, saved.bagLevel);
    EXPECT_EQ(start.weapon, saved.weaponLevel);
    PlayerDataManager::Forget();
    eng::World::Reset();
    fs::remove_all(root);
}

}  // namespace
