// The real program on copies of the content folder damaged one way each: the one message on the
// error stream and exit 1; the undamaged copy starts and runs.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ContentCopy.h"
#include "tests/support/TestWorld.h"

using namespace content_copy;

namespace {

// Drives a table in which each row pairs a way to damage the content with the exit code and the
// complete error text it must cause. For each row the loop makes a new copy, applies the damage,
// runs the program headless through the shell, then compares status and captured streams. The
// copy, the captured streams and the program's data folder all sit under dataDir.
class BrokenContentTest : public testing_support::TestWorld {};

TEST_F(BrokenContentTest, TheProgramStopsOnBrokenContentAndRunsOnAGoodCopy) {
    const fs::path copy = fs::path(dataDir) / "content";
    struct Run {
        Damage damage;
        int exit;
        std::string message;  // the whole error stream
    };
    // The message holds the full path of the damaged file, so it is built from the same `copy`
    // that is passed to --content.
    auto cannotStart = [&](const char* file, const char* rest) {
        return "meadowhive: cannot start: " + (copy / file).string() + ": " + rest + "\n";
    };
    // The first row damages nothing and expects an empty error stream, so even a stray warning
    // fails it. A removed model is reported at the catalogue entry that names it, while a removed
    // icon or sound is reported under its own path.
    const std::vector<Run> runs = {
        {[](const fs::path&) {}, 0, ""},
        {Set("islands/Island03.json", "/bonus", "yes"), 1,
         cannotStart("islands/Island03.json", "/bonus: expected true or false, found string")},
        {Set("catalogue.json", "/flowerModels/2/model", "FlowerPopy"), 1,
         cannotStart("catalogue.json", "/flowerModels/2/model: no template named \"FlowerPopy\"")},
        {Set("tuning.json", "/settings/basePlayerSpeed", 1e30), 1,
         cannotStart("tuning.json", "/settings/basePlayerSpeed: number 1e+30 is outside (0, 50]")},
        {Set("materials.json", "/materials/wood/shader", "Wood"), 1,
         cannotStart("materials.json", "/materials/wood/shader: no shader named \"Wood\" (Lit, Unlit, Sea, Honey)")},
        {RemoveFiles({"icons/lock.png"}), 1, cannotStart("icons/lock.png", "missing (the interface shows this icon)")},
        {Replace("icons/bee.png", "PNG", "GIF"), 1, cannotStart("icons/bee.png", "not a PNG picture (unknown image type)")},
        {Replace("models/WildHiveStump.glb", "glTF", "glTX"), 1,
         cannotStart("models/WildHiveStump.glb", "not a glTF file the game reads: Invalid magic.")},
        {RemoveFiles({"models/WildHiveRockNest.glb"}), 1,
         cannotStart("catalogue.json", "/wildBeeHiveModels/2: no template named \"WildHiveRockNest\"")},
        {RemoveFiles({"sounds/Sell.wav"}), 1, cannotStart("sounds/Sell.wav", "missing (the game plays this sound)")},
        {Replace("sounds/Step2.wav", "RIFF", "RIFX"), 1, cannotStart("sounds/Step2.wav", "not a RIFF WAVE file")},
    };
    fs::path out = fs::path(dataDir) / "out.txt", err = fs::path(dataDir) / "err.txt";
    for (const Run& run : runs) {
        // Copied anew for each row, before the damage, so that an earlier row's fault can't be the
        // one reported.
        FreshCopy(copy);
        run.damage(copy);
        std::string command = std::string(MEADOWHIVE_BINARY) +
                              " --headless --frames 30 --seed 1 --data-dir " +
                              (fs::path(dataDir) / "data").string() + " --content " + copy.string() + " >" +
                              out.string() + " 2>" + err.string();
        // The result is a wait status, not the exit code: on Linux exit 1 arrives as 256, hence
        // the unpacking below.
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), run.exit) << command << "\n" << ReadText(err);
        EXPECT_EQ(ReadText(err), run.message);
        if (run.exit == 0)
            EXPECT_NE(ReadText(out).find("headless run ended after 30 frames"), std::string::npos);
    }
}

}  // namespace
