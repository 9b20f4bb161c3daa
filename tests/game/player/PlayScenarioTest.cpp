// The first half of the loop as a player plays it: walk to the flowers with the stick, stand, let
// the keeper swing, watch the pieces fly into the bag.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "player/HoneyBag.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include "tests/support/GameScene.h"

using namespace island_testing;

class PlayScenarioTest : public testing_support::TestWorld {};

TEST_F(PlayScenarioTest, WalkingToFlowersAndStandingFillsTheBag) {
    ASSERT_TRUE(StartGameScene());
    Player* keeper = Player::Current();
    ASSERT_NE(keeper, nullptr);
    eng::vec3 start = keeper->transform().position();
    // The nearest flower.
    auto flowers = Flowers();
    ASSERT_FALSE(flowers.empty());
    Flower* target = *std::min_element(flowers.begin(), flowers.end(), [&](Flower* a, Flower* b) {
        return glm::distance(a->transform().position(), start) <
               glm::distance(b->transform().position(), start);
    });
    // Walk with the keyboard axis until within reach.
    for (int i = 0; i < 600; ++i) {
        eng::vec3 to = target->transform().position() - keeper->transform().position();
        to.y = 0;
        if (glm::length(to) < 2.0f) break;
        eng::Input::SetMoveAxis(glm::normalize(eng::vec2(to.x, to.z)));
        Frames(1);
    }
    eng::Input::SetMoveAxis({0, 0});
    EXPECT_GT(glm::distance(keeper->transform().position(), start), 3.0f);
    ASSERT_LT(glm::distance(keeper->transform().position(), target->transform().position()), 3.0f);
    double hpBefore = target->HP;
    Frames(30);
    EXPECT_EQ(keeper->playerController->playerState, PlayerState::Attacking);
    Frames(60 * 8);
    EXPECT_TRUE(target->HP < hpBefore || !target->isAlive);
    EXPECT_GT(Record().GetCurrenciesCount(), 0.0);
    EXPECT_GT(keeper->honeyBag->absoluteFillAmount, 0.0);
}

TEST_F(PlayScenarioTest, DraggingOnTheFreeScreenWalksTheKeeperThatWay) {
    ASSERT_TRUE(StartGameScene());
    Player* keeper = Player::Current();
    eng::vec3 start = keeper->transform().position();
    eng::Input::PointerPress({640, 500});
    Frames(1);
    eng::Input::PointerMove({740, 500});  // to the right on the screen
    Frames(60);
    eng::vec3 moved = keeper->transform().position() - start;
    EXPECT_GT(moved.x, 3.0f);
    EXPECT_LT(std::abs(moved.z), 1.0f);
    EXPECT_EQ(keeper->playerController->playerState, PlayerState::Idle);  // no swinging while steering
    eng::Input::PointerRelease({740, 500});
    Frames(1);
    eng::vec3 stopped = keeper->transform().position();
    Frames(30);
    EXPECT_LT(glm::distance(keeper->transform().position(), stopped), 1.0f);  // he brakes, no walking on
}
