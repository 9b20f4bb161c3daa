// The keeper's hits read on screen, in the real game scene: the bar over the flower he hits
// follows its health and goes after the hits stop or with the flower; each hit rises as a number;
// a bee's gathering shows nothing.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "player/Player.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"
#include "ui/hits/FlowerHits.h"
#include "world/Flower.h"

namespace {

class FlowerHitsScene : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(island_testing::StartGameScene());
        hits = eng::FindObjectOfType<FlowerHits>();
        ASSERT_NE(hits, nullptr);
        keeper = Player::Current();
        // One in front of the camera: the one the keeper stands nearest to.
        for (Flower* f : island_testing::Flowers())
            if (f->isAlive && (!flower || glm::distance(f->transform().position(), keeper->transform().position()) <
                                              glm::distance(flower->transform().position(),
                                                            keeper->transform().position())))
                flower = f;
        ASSERT_NE(flower, nullptr);
        flower->baseHP = flower->HP = 100;
    }
    FlowerHits* hits = nullptr;
    Player* keeper = nullptr;
    Flower* flower = nullptr;
};

TEST_F(FlowerHitsScene, AKeeperHitShowsTheHealthLeftAndItsNumberUntilTheHitsStop) {
    flower->ChangeValue(-30, nullptr);  // a bee's gathering
    Frames(2);
    EXPECT_EQ(hits->BarOf(*flower), nullptr);
    EXPECT_EQ(hits->numbersShowing(), 0);

    flower->Attacked(25, &keeper->object());
    Frames(2);
    const eng::Image* bar = hits->BarOf(*flower);
    ASSERT_NE(bar, nullptr);
    const auto* fill = bar->transform().Find("Health")->object().GetComponent<eng::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.45f) << "100 - 30 - 25 of 100";
    EXPECT_EQ(hits->numbersShowing(), 1);
    Frames(int(FlowerHits::kNumberSeconds * 60) + 2);
    EXPECT_EQ(hits->numbersShowing(), 0) << "a number rises and goes";
    ASSERT_NE(hits->BarOf(*flower), nullptr) << "the bar stays a while";
    Frames(int(FlowerHits::kBarSeconds * 60));
    EXPECT_EQ(hits->BarOf(*flower), nullptr) << "no hits for a while";
}

TEST_F(FlowerHitsScene, AKillingHitLeavesANumberButNoBar) {
    flower->Attacked(40, &keeper->object());
    Frames(2);
    ASSERT_NE(hits->BarOf(*flower), nullptr);
    flower->Attacked(80, &keeper->object());
    Frames(2);
    EXPECT_FALSE(flower->isAlive);
    EXPECT_EQ(hits->BarOf(*flower), nullptr);
    EXPECT_EQ(hits->numbersShowing(), 2);
}

}  // namespace
