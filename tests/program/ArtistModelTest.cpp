// The artist's path: a model of the shipped content replaced by a glTF file another tool wrote (by
// hand here: tests/program/ArtistCrystal.gltf, a magenta crystal with its own material), on a copy
// of the content given with --content. The real program plays on it with the world check, and a
// picture of a wild hive shows the crystal where the stump stood.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/ImageFile.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/TestWorld.h"

using namespace content_copy;

namespace {

class ArtistModelTest : public testing_support::TestWorld {
  protected:
    int Run(const std::string& args, const fs::path& out) {
        std::string command = std::string(MEADOWHIVE_BINARY) + " --seed 3 --data-dir " +
                              (fs::path(dataDir) / ("data" + std::to_string(runs++))).string() + " " + args +
                              " >" + out.string() + " 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int runs = 0;
};

// Pixels of the crystal's colour as the sun lights it: strong red and blue, little green.
int CrystalPixels(const fs::path& picture) {
    eng::TexturePtr t = eng::ReadPng(picture.string());
    if (!t) return -1;
    int n = 0;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            eng::vec4 c = t->GetPixel(x, y);
            n += c.r > 0.45f && c.b > 0.4f && c.g < 0.25f;
        }
    return n;
}

TEST_F(ArtistModelTest, AModelFromAnotherToolReplacesTheShippedOneWithoutACompile) {
    const fs::path copy = fs::path(dataDir) / "content";
    FreshCopy(copy);
    fs::remove(copy / "models" / "WildHiveStump.glb");
    fs::copy_file(fs::path(MEADOWHIVE_TEST_SOURCE_DIR) / "ArtistCrystal.gltf", copy / "models" / "WildHiveStump.gltf");
    const fs::path log = fs::path(dataDir) / "run.txt";

    // Two game minutes with the check after each: every transform finite, the record whole.
    ASSERT_EQ(Run("--headless --autoplay --check --frames 7300 --content " + copy.string(), log), 0) << ReadText(log);
    EXPECT_NE(ReadText(log).find("headless run ended after 7300 frames"), std::string::npos) << ReadText(log);

#if MEADOWHIVE_WINDOWED
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run for the picture";
    auto picture = [&](const fs::path& content, const char* name) {
        fs::path png = fs::path(dataDir) / name;
        std::string args = "--width 720 --height 1280 --dt 0.0166667 --frames 150 --scene wildhivemodel --screenshot " +
                           png.string() + " --content " + content.string();
        // The window's system libraries (D-Bus, the GL driver) keep allocations past exit, which a
        // sanitizer build reports as leaks; the window runs without leak checks.
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") +
                              ":detect_leaks=0' xvfb-run -a -s '-screen 0 720x1280x24' ";
        EXPECT_EQ(std::system((command + MEADOWHIVE_BINARY + " --seed 3 --data-dir " +
                               (fs::path(dataDir) / ("shot" + std::string(name))).string() + " " + args +
                               " >" + log.string() + " 2>&1")
                                  .c_str()),
                  0)
            << ReadText(log);
        return png;
    };
    const fs::path shipped = fs::path(dataDir) / "shipped";
    FreshCopy(shipped);
    int before = CrystalPixels(picture(shipped, "shipped.png"));
    int after = CrystalPixels(picture(copy, "crystal.png"));
    // MEADOWHIVE_KEEP_PICTURES=DIR keeps the picture to look at.
    if (const char* keep = std::getenv("MEADOWHIVE_KEEP_PICTURES"))
        fs::copy_file(fs::path(dataDir) / "crystal.png", fs::path(keep) / "artist-crystal.png",
                      fs::copy_options::overwrite_existing);
    EXPECT_LT(before, 50) << "nothing of that colour on the shipped island";
    EXPECT_GT(after, 800) << "the crystal stands where the stump stood";
#endif
}

}  // namespace
