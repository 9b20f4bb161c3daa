// A damaged record met by the real game start: the game plays the backup's progress, its start-up
// and exit saves leave the good backup alone, and the next start rolls the backups by one.
#include <gtest/gtest.h>

#include <cmath>

#include "balance/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frame/GameScenes.h"
#include "frame/LoadManager.h"
#include "island/LevelManager.h"
#include "tests/support/StoredFiles.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace stored_files;

class GameStartTest : public testing_support::TestWorld {
  protected:
    // As the program starts: designer content, the loader scene, frames until the island is up.
    void Launch() {
        eng::Audio::UseSilent();
        std::string error;
        ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
        RegisterGameScenes({});
        eng::World::Get().LoadScene(0);
        Frames(3);
        ASSERT_EQ(eng::World::Get().activeScene(), LoadManager::kGameScene);
        eng::World::Get().SetFocus(true);
        Frames(2);
    }
    // As the program ends: the application loses focus, which stamps the times and saves.
    void Quit() { eng::World::Get().SetFocus(false); }
    eng::LogCapture log;
};

TEST_F(GameStartTest, ADamagedRecordPlaysTheBackupAndKeepsIt) {
    PlayerDataManager good;
    good.isFirstLaunch = false;
    good.levelNumber = 2;
    good.totalDifficulty = 3;
    good.gold = 500;
    const std::string goodBytes = Sealed(Fields(good));
    WriteRaw(PathOf(1), goodBytes);
    WriteRaw(PathOf(), Sealed(With(Fields(good), "gold", std::nan(""))));

    Launch();
    EXPECT_TRUE(log.Contains("Recovered " + kFileName + " from its backup", true));
    EXPECT_EQ(Record().gold, 500);
    Level* island = LevelManager::Instance().currentLevel.get();
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->object().name, "Island03") << "the backup's island";
    Quit();
    EXPECT_EQ(ReadRaw(PathOf(1)), goodBytes) << "neither the start-up save nor the exit save replaced it";
    const PlayerDataManager exited = Stored();
    EXPECT_EQ(exited.gold, 500);
    EXPECT_NE(exited.lastExitTime.ticks, 0) << "the exit save happened";

    testing_support::ResetEngine(dataDir);  // the program starts again
    log.Clear();
    Launch();
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_EQ(Record().gold, 500);
    EXPECT_EQ(Stored(1).lastExitTime, exited.lastExitTime) << "the clean start made the file backup 1";
    EXPECT_EQ(ReadRaw(PathOf(2)), goodBytes) << "and the good backup backup 2";
}

}  // namespace
