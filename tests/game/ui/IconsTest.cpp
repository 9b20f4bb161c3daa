// The game's icons: every name the interface uses has a picture in the shipped content with
// something painted in it and clear corners, so it sits on any plate; an artist's extra picture is
// registered by its file name, and a missing one is named.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ImageFile.h"
#include "engine/render/Sprites.h"
#include "tests/support/ContentCopy.h"
#include "ui/Icons.h"

namespace {

TEST(IconsTest, EveryIconIsReadOnceWithClearCorners) {
    RegisterIcons();
    for (const std::string& name : IconNames()) {
        eng::TexturePtr t = eng::Sprites::Find(name);
        ASSERT_NE(t, nullptr) << name;
        int w = t->width(), h = t->height();
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_EQ(t->GetPixel(x, y).a, 0.0f) << name << " corner " << x << "," << y;
        int painted = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) painted += t->GetPixel(x, y).a > 0.1f;
        EXPECT_GT(painted, w * h / 10) << name << ": too little painted to read";
        eng::vec4 uv;
        EXPECT_TRUE(eng::Sprites::AtlasRegion(name, uv)) << name << ": drawn from the atlas";
        RegisterIcons();
        EXPECT_EQ(eng::Sprites::Find(name), t) << name << ": read again";
    }
}

TEST(IconsTest, AnArtistsFolderAddsPicturesAndAMissingIconIsNamed) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(testing::TempDir()) / "icons_content";
    content_copy::FreshCopy(copy);
    auto gem = eng::Texture::Create(40, 30, eng::vec4(0.2f, 0.8f, 0.9f, 1));
    ASSERT_TRUE(eng::WritePng(*gem, IconFile(copy.string(), "gem")));
    std::string error;
    ASSERT_TRUE(LoadIcons(copy.string(), &error)) << error;
    ASSERT_TRUE(eng::Sprites::Find("gem"));
    EXPECT_EQ(eng::Sprites::Find("gem")->pixels(), gem->pixels());
    eng::vec4 uv;
    EXPECT_TRUE(eng::Sprites::AtlasRegion("gem", uv));

    fs::remove(IconFile(copy.string(), "rays"));
    EXPECT_FALSE(LoadIcons(copy.string(), &error));
    EXPECT_EQ(error, IconFile(copy.string(), "rays") + ": missing (the interface shows this icon)");
}

}  // namespace
