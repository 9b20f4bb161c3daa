/*
 * Starts the game scene in a test world and checks what stands on the first island and how a
 * failed save reaches the player. StartGameScene has to succeed first, since the level and the
 * keeper are looked up in the running scene. The second test steps frames by hand at 1/60 second,
 * so its notice ages with the loop.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/StoredFiles.h"
#include "tests/support/TestWorld.h"
#include "ui/SaveFailedNotice.h"
#include "engine/ui/Graphic.h"
#include "tests/support/GameScene.h"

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

// A save that cannot be written tells the player in the game, and the line goes after a while.
TEST_F(GameSceneTest, AFailedSaveIsToldOnScreen) {
    ASSERT_TRUE(StartGameScene());
    std::filesystem::path record = stored_files::PathOf();
    // create_directory makes no folder where a plain file stands, so the record goes first.
    std::filesystem::remove(record);
    std::filesystem::create_directory(record);  // the record's path is a folder: the write fails
    EXPECT_FALSE(PlayerDataManager::Save());
    eng::World::Get().Frame(1.0f / 60.0f);
    auto* notice = eng::FindObjectOfType<SaveFailedNotice>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->text);
    EXPECT_TRUE(notice->text->object().activeInHierarchy());
    EXPECT_EQ(notice->text->text.rfind("Progress can't be saved: ", 0), 0u) << notice->text->text;
    // 540 frames are nine seconds, enough for the line to go.
    for (int i = 0; i < 9 * 60; ++i) eng::World::Get().Frame(1.0f / 60.0f);
    EXPECT_FALSE(notice->text->object().activeInHierarchy());
    std::filesystem::remove(record);
}
