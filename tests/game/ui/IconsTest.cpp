// The game's icons: every name has a picture with something painted in it and clear corners, so
// it sits on any plate.
#include <gtest/gtest.h>

#include "engine/render/Sprites.h"
#include "ui/Icons.h"

namespace {

TEST(IconsTest, EveryIconIsPaintedOnceWithClearCorners) {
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
        RegisterIcons();
        EXPECT_EQ(eng::Sprites::Find(name), t) << name << ": painted again";
    }
}

}  // namespace
