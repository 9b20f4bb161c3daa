// Designer content: the shipped files load and meet the pacing goals; broken copies are refused
// with one message naming the file, the place and the fault, and nothing of them is kept.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "balance/GameExtensions.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "frame/ABVersion.h"
#include "frame/SettingsManager.h"
#include "frame/ToolBox.h"
#include "tests/balance/Pacing.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are on every platform. A file that can't be opened gives an
// empty string, so callers notice it by not finding their text.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// complete on disk before the next load reads it.
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Gives each test its own copy of the three top-level content files, free to be broken or removed.
// The islands folder is not copied, so a load from `copy` has to succeed without it.
class ContentTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The player's record is shared by the whole process, so it is cleared here and again in
        // TearDown; levels left by one test would otherwise shift the formula values in the next.
        PlayerDataManager::Clear();
        copy = fs::path(dataDir) / "content";
        fs::create_directories(copy);
        for (const char* f : {"tuning.json", "catalogue.json", "variants.json"})
            fs::copy_file(fs::path(MEADOWHIVE_CONTENT_DIR) / f, copy / f);
    }
    void TearDown() override {
        PlayerDataManager::Clear();
        TestWorld::TearDown();
    }
    fs::path copy;
};

TEST_F(ContentTest, ShippedContentLoadsAndApplies) {
    std::string error;
    ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
    eng::Object& o = eng::World::Get().CreateObject("root");
    o.SetActive(false);
    ToolBox& root = o.AddComponent<ToolBox>();
    ApplyContent();
    const DataManager& d = DataManager::Instance();
    // Tables that designers may extend get lower bounds; the bee types and reward sprites are
    // expected in exact numbers, so adding one means changing the test.
    EXPECT_GE(d.currenciesData.size(), 8u);
    EXPECT_GE(d.flowerModelsData.size(), 8u);
    EXPECT_GE(d.flowersData.size(), 12u);
    EXPECT_EQ(d.beeTypesData.size(), 3u);
    EXPECT_EQ(d.rewardSprites.size(), 4u);
    for (BeeRarity r : {BeeRarity::Common, BeeRarity::Rare, BeeRarity::Epic}) {
        int levels = 0;
        // The comparison adds 1 for each row of this rarity and 0 for the others.
        for (const BeeLevelData& b : d.beeLevelsData) levels += b.beeType == r;
        EXPECT_GE(levels, 6);
    }
    const SettingsManager& s = SettingsManager::Instance();
    // A braced list needs one element type, so these roles must all be declared alike. Each must
    // hold a formula after ApplyContent.
    for (auto* role : {&s.hireBeeCost, &s.upgradeBeeCost, &s.upgradeBagCost, &s.upgradePlayerDamageCost,
                       &s.beeDamage, &s.playerBagCapacity, &s.playerDamage})
        EXPECT_TRUE(*role);
    EXPECT_EQ(root.ABVersions.size(), 3u);
}

// One edit that spoils a good file. `message` may be just a part of the error, because it is
// searched for and not compared whole.
struct Breakage {
    const char* file;
    const char* find;  // text of the shipped file, replaced at its first occurrence
    const char* replace;
    const char* message;  // expected in the error, after the file name
};

TEST_F(ContentTest, BrokenCopiesAreRefusedWithOneMessage) {
    // Each row makes a single fault, and indices in the expected paths count from 0. For example,
    // changing currencyLevel 1 to 0 repeats the grade of the first currency, so the error points
    // at the second row, /currencies/1.
    const Breakage cases[] = {
        {"catalogue.json", "\"price\": 1.2,", "\"price\": \"cheap\",",
         "/currencies/1/price: expected a number, found string"},
        {"catalogue.json", "\"beeTypes\": [", "\"beeTypes\": [,", "parse error at line"},
        {"catalogue.json", "\"color\": \"#F5C542\"", "\"color\": \"#F5C54\"",
         "/currencies/0/color: colour \"#F5C54\" is not #RRGGBB or #RRGGBBAA"},
        {"catalogue.json", "{\"hp\": 120,", "{\"hq\": 120,", "/flowers/0/hq: unknown key \"hq\""},
        {"catalogue.json", "\"speed\": \"icon_booster_speed\"", "\"fast\": \"icon_booster_speed\"",
         "/rewardSprites/fast: unknown key"},
        {"catalogue.json", "{\"beeType\": \"Epic\", \"beeTemplate\"",
         "{\"beeType\": \"Rare\", \"beeTemplate\"", "/beeTypes/2/beeType: a second row for the same rarity"},
        {"catalogue.json", "{\"currencyLevel\": 1,", "{\"currencyLevel\": 0,",
         "/currencies/1/currencyLevel: a second row for grade 0"},
        {"tuning.json", "\"class\": \"BeeDamageControl\"", "\"class\": \"BeeDamageControll\"",
         "/formulas/BeePowerControl/class: unknown formula class \"BeeDamageControll\""},
        {"tuning.json", "\"playerDamage\": \"KeeperDamageControl\"",
         "\"playerDamage\": \"BagCapacityControl\"",
         "/roles/playerDamage: asset \"BagCapacityControl\" is a PlayerBagCapacityControl, which cannot "
         "fill"},
        {"tuning.json", "\"portionPerPiece\": 30", "\"portionPerPiece\": 0",
         "/settings/portionPerPiece: number 0 is outside (0, inf]"},
        {"tuning.json", "\"sellEveryHoney\": 2", "\"sellEveryHoney\": 2.5",
         "/settings/sellEveryHoney: expected a whole number"},
        {"variants.json", "\"hireBeeCost\": \"HireReworked\"", "\"hireBeeCost\": \"HireRewroked\"",
         "/variants/1/substitutions/0/roles/hireBeeCost: no formula asset named \"HireRewroked\""},
        {"variants.json", "\"version\": \"AB3_EarlierBonusLevel\"", "\"version\": \"Control\"",
         "/variants/2/version: a second variant named \"Control\""},
        {"variants.json", "\"type\": \"levels\"", "\"type\": \"islands\"",
         "/variants/2/substitutions/1/type: unknown substitution type \"islands\""},
    };
    std::string error;
    // The untouched copy must load first: that ties each later refusal to its edit, and gives the
    // content that must still be in place afterwards.
    ASSERT_TRUE(LoadContent(copy.string(), &error)) << error;
    const BalanceContent* good = LoadedContent();
    for (const Breakage& c : cases) {
        fs::path file = copy / c.file;
        std::string original = ReadText(file);
        size_t at = original.find(c.find);
        // Fails when the shipped file no longer holds the text to replace. After rewording or
        // reformatting the content, update the `find` strings above.
        ASSERT_NE(at, std::string::npos) << c.find;
        // The edit is made on a temporary copy, so `original` stays intact for the restore at the
        // end of the loop.
        WriteText(file, std::string(original).replace(at, std::strlen(c.find), c.replace));
        // Emptied so that the message of the case before can't satisfy the checks.
        error.clear();
        EXPECT_FALSE(LoadContent(copy.string(), &error)) << c.find;
        // rfind with position 0 can match only at the very start, so this tests that the error
        // begins with the file's path.
        EXPECT_EQ(error.rfind((copy / c.file).string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // Compares addresses: the same content object must still be the loaded one, not an equal
        // copy.
        EXPECT_EQ(LoadedContent(), good) << "a refused load replaced the loaded content";
        // Several cases edit the same file, so each must start from the good text or the faults
        // would pile up.
        WriteText(file, original);
    }
}

TEST_F(ContentTest, MissingFileIsNamed) {
    fs::remove(copy / "variants.json");
    std::string error;
    EXPECT_FALSE(LoadContent(copy.string(), &error));
    // The fault concerns the file as a whole, so the place in it is the bare root "/".
    EXPECT_EQ(error, (copy / "variants.json").string() + ": /: cannot read the file");
}

TEST_F(ContentTest, ApplyWithoutLoadableContentLogsAndAppliesNothing) {
    // Dropped first, or ApplyContent could apply content that is already loaded and never meet the
    // missing folder.
    UnloadContent();
    SetContentDirOverride((fs::path(dataDir) / "nowhere").string());
    eng::LogCapture log;
    ApplyContent();
    SetContentDirOverride("");
    EXPECT_TRUE(log.Contains("content not applied", true));
    EXPECT_EQ(SettingsManager::Instance().hireBeeCost, nullptr);
}

// ---- The designer goals and the curve table of content/README.md ------------------------------

// Applies the content, then the named variant, on the test's inactive root.
void ApplyVariant(const char* variant) {
    // Clearing the record and applying the base content again undoes what an earlier variant or
    // table left, so variants don't stack. A name that matches no variant raises no error and
    // leaves the base content in force.
    PlayerDataManager::Clear();
    ApplyContent();
    for (auto& v : eng::World::Get().FindObjectOfType<ToolBox>(true)->ABVersions)
        if (v->version == variant) v->ExecuteAll();
}

std::string CurveTable(const char* variant) {
    ApplyVariant(variant);
    const SettingsManager& s = SettingsManager::Instance();
    std::string out =
        std::string("| ") + variant +
        " level | hire price | bee power price | bag price | weapon price | bee power | keeper damage "
        "| bag capacity |\n|---|---|---|---|---|---|---|---|\n";
    // Each n serves both as hire points and as all three upgrade levels. The record keeps the last
    // value, 200, afterwards; the next ApplyVariant clears it.
    for (int n : {0, 10, 40, 100, 200}) {
        Record().hireBeePoints = n;
        Record().beePowerLevel = Record().bagLevel = Record().weaponLevel = n;
        out += "| " + std::to_string(n);
        // The order must follow the header's columns, the four prices before the three strengths;
        // nothing else ties a value to its title.
        for (auto* f : {&s.hireBeeCost, &s.upgradeBeeCost, &s.upgradeBagCost, &s.upgradePlayerDamageCost,
                        &s.beeDamage, &s.playerDamage, &s.playerBagCapacity})
            out += " | " + GameExtensions::ToShortView(ValueOf(*f));
        out += " |\n";
    }
    return out;
}

std::string PacingTable(const PacingResult& p) {
    std::vector<PacingIsland> islands = PacingIslands(p.islandMinutes.size());
    std::string out = "| island | difficulty | price | minutes on it |\n|---|---|---|---|\n";
    // The prices come from the DataManager as it stands now, so build the table while the variant
    // that was paced is still applied. A result with more islands than prices makes at() throw.
    const DataManager& d = DataManager::Instance();
    for (size_t i = 0; i < p.islandMinutes.size(); ++i) {
        char minutes[16];
        // Rounded to whole minutes with halves going up: 3.5 is shown as 4.
        std::snprintf(minutes, sizeof minutes, "%d", static_cast<int>(std::lround(p.islandMinutes[i])));
        out += "| " + std::to_string(i + 1) + " | " + std::to_string(islands.at(i).difficulty) + " | " +
               GameExtensions::ToShortView(double(d.changeLevelCosts.at(i))) + " | " + minutes + " |\n";
    }
    return out;
}

// Works on the shipped folder itself, since these tests only read it. The ToolBox has to exist
// before ApplyVariant, which uses the one it finds without a check.
class DesignTest : public ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        std::string error;
        ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
        eng::Object& o = eng::World::Get().CreateObject("root");
        o.SetActive(false);
        o.AddComponent<ToolBox>();
    }
};

PacingResult PaceVariant(const char* variant) {
    ApplyVariant(variant);
    // Plays as many islands as there are prices, so the number follows the applied content.
    return RunPacing(PacingIslands(DataManager::Instance().changeLevelCosts.size()), PacingPace{});
}

// The island prices are tuned on the Control curves: every island a few minutes longer.
TEST_F(DesignTest, FirstPurchaseWithinAMinuteAndEachIslandAFewMinutesLonger) {
    PacingResult p = PaceVariant("Control");
    EXPECT_GT(p.firstPurchaseSeconds, 0);
    EXPECT_LT(p.firstPurchaseSeconds, 60);
    ASSERT_GE(p.islandMinutes.size(), 5u) << "the designed islands in content/islands";
    // Starts at the second island, as each is measured against the one before. With 6 and then 7.5
    // minutes the difference is 1.5, inside the allowed 0.5 to 4; the message names the later
    // island.
    for (size_t i = 1; i < p.islandMinutes.size(); ++i) {
        double more = p.islandMinutes[i] - p.islandMinutes[i - 1];
        EXPECT_GE(more, 0.5) << "island " << i + 1 << "\n" << PacingTable(p);
        EXPECT_LE(more, 4.0) << "island " << i + 1 << "\n" << PacingTable(p);
    }
}

// The reworked late game changes hiring from 40 hire points on; its start stays quick and the
// islands still grow longer overall (late islands may differ by a minute or two either way).
TEST_F(DesignTest, ReworkedLateGameKeepsTheStartAndTheGrowth) {
    PacingResult reworked = PaceVariant("AB1_LateGameReworked");
    EXPECT_GT(reworked.firstPurchaseSeconds, 0);
    EXPECT_LT(reworked.firstPurchaseSeconds, 60);
    // Compares islands five apart, the 6th with the 1st, then the 11th with the 6th, so a dip
    // between neighbours is allowed. If the 1st takes 4 minutes, the 6th must take more than 9.
    // With five islands or fewer nothing is compared.
    for (size_t i = 5; i < reworked.islandMinutes.size(); i += 5)
        EXPECT_GT(reworked.islandMinutes[i], reworked.islandMinutes[i - 5] + 5) << PacingTable(reworked);
}

// The tables in content/README.md are this output; a change of formulas or content shows here.
TEST_F(DesignTest, ReadmeTablesMatchTheFormulasAndContent) {
    std::string readme = ReadText(fs::path(MEADOWHIVE_CONTENT_DIR) / "README.md");
    // Both curve tables come before the pacing run: the second leaves the reworked variant
    // applied, and PaceVariant then brings back Control, whose prices PacingTable reads.
    std::string control = CurveTable("Control"), reworked = CurveTable("AB1_LateGameReworked");
    PacingResult p = PaceVariant("Control");
    std::string pacing = PacingTable(p);
    // Set this variable, to whatever value, to print the tables for pasting into the README. It
    // comes before the checks, so the output appears even when they fail.
    if (std::getenv("MEADOWHIVE_PRINT_TABLES"))
        std::printf("%s\n%s\n%s\n", control.c_str(), reworked.c_str(), pacing.c_str());
    // The whole table must occur in the README character for character, spaces and line ends
    // included.
    EXPECT_NE(readme.find(control), std::string::npos) << "content/README.md should hold:\n" << control;
    EXPECT_NE(readme.find(reworked), std::string::npos) << "content/README.md should hold:\n" << reworked;
    EXPECT_NE(readme.find(pacing), std::string::npos) << "content/README.md should hold:\n" << pacing;
    char first[64];
    // The cast cuts the fraction off instead of rounding: 42.5 seconds must be written as 42 s.
    std::snprintf(first, sizeof first, "first purchase after %d s", static_cast<int>(p.firstPurchaseSeconds));
    EXPECT_NE(readme.find(first), std::string::npos) << "content/README.md should say: " << first;
}

}  // namespace
