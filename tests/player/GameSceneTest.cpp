/*
 * Starts the game scene and checks its opening state: Island01 is the current level with at least
 * 150 flowers, and the keeper exists with a honey bag.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"
#include "tests/world/IslandScene.h"

using namespace island_testing;

class GameSceneTest : public testing_support::TestWorld {};

TEST_F(GameSceneTest, StartsOnTheFirstIslandWithTheKeeperInHisBase) {
    ASSERT_TRUE(StartGameScene());
    Level* level = LevelManager::Instance().currentLevel.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->object().name, "Island01");
    EXPECT_GE(Flowers().size(), 150u);
    Player* keeper = Player::Current();
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->honeyBag);
}
