// The developer tools as the game scene places them: the cheats, the frame-rate line and the
// screenshot key, in developer builds and in normal ones.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "bees/Bee.h"
#include "buildings/PlayerBase.h"
#include "data/FieldData.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Gui.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "flow/GameManager.h"
#include "frame/CheatsManager.h"
#include "island/LevelManager.h"
#include "platform/ScreenShot.h"
#include "platform/ShowFPS.h"
#include "player/BeeRoster.h"
#include "player/PlayerController.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"

namespace {

// Fixture for tests on the full game scene. A test that uses `cheats` or `keeper` must call Start
// first, since both stay null until then.
class DeveloperTools : public testing_support::TestWorld {
  protected:
    // The game scene of a developer build (the loader's flag is in the record) or a normal one.
    void Start(bool developer) {
        ASSERT_TRUE(island_testing::StartGameScene());
        if (developer) {
            // The loader of a normal start clears the flag; a developer start sets it before the
            // game scene is built, which a reload of the scene now stands in for.
            Record().debugMode = true;
            eng::World::Get().LoadScene(1);
            Frames(4);
        }
        // The lookups come after the possible reload, because loading the scene builds new objects
        // and pointers taken earlier would belong to the old ones.
        cheats = eng::FindObjectOfType<CheatsManager>(true);
        ASSERT_TRUE(cheats);
        keeper = GameManager::Keeper();
        ASSERT_TRUE(keeper);
    }
    CheatsManager* cheats = nullptr;
    Player* keeper = nullptr;
};

TEST_F(DeveloperTools, NormalBuildsShowNoButtonNoLineAndTakeNoScreenshot) {
    Start(false);
    ASSERT_TRUE(cheats->cheatButton);
    EXPECT_FALSE(cheats->cheatButton->activeSelf());
    EXPECT_FALSE(cheats->cheatsBox->activeSelf());
    Frames(2);
    EXPECT_TRUE(eng::Gui::CurrentLabels().empty());
    EXPECT_EQ(eng::FindObjectOfType<ShowFPS>()->line(), "");
    // The key is held over one whole frame, so a handler that listened in a normal build would
    // have had its chance to queue a request.
    eng::Input::KeyPress(eng::Key::Space);
    Frames(1);
    eng::Input::KeyRelease(eng::Key::Space);
    EXPECT_EQ(eng::ScreenCapture::pendingCount(), 0);
}

TEST_F(DeveloperTools, DeveloperBuildsShowTheButtonTheLineAndTakeScreenshots) {
    Start(true);
    EXPECT_TRUE(cheats->cheatButton->activeSelf());
    EXPECT_FALSE(cheats->cheatsBox->activeSelf()) << "the panel waits for its button";
    cheats->ShowCheats();
    EXPECT_TRUE(cheats->cheatsBox->activeSelf());
    // The A/B group is part of the line, so it is set before the frame that rebuilds the text; the
    // pattern below expects "Control" as its second word.
    Record().abVersion = "Control";
    Frames(1);
    const std::string& line = eng::FindObjectOfType<ShowFPS>()->line();
    // 1 / (1/60 s) truncates to 59 in single precision; the average runs over real time.
    std::smatch m;
    // The groups are the app version, the current rate, the average rate and the time with one
    // decimal.
    ASSERT_TRUE(
        std::regex_match(line, m, std::regex(R"((\S*) Control FPS: (\d+) AVG: (\d+)   time: (\d+\.\d))")))
        << line;
    EXPECT_EQ(m[1].str(), Record().appVersion);
    EXPECT_NEAR(std::stoi(m[2].str()), 60, 1);
    EXPECT_NEAR(std::stoi(m[3].str()), 60, 1);
    // Printing one decimal can move the value by up to 0.05; the extra 0.001 absorbs
    // floating-point error.
    EXPECT_NEAR(std::stod(m[4].str()), eng::FindObjectOfType<ShowFPS>()->time, 0.051);
    ASSERT_EQ(eng::Gui::CurrentLabels().size(), 1u);
    EXPECT_EQ(eng::Gui::CurrentLabels()[0].text, line);
    EXPECT_EQ(eng::Gui::CurrentLabels()[0].fontSize, ShowFPS::kFontSize);

    ScreenShot* shot = eng::FindObjectOfType<ScreenShot>();
    shot->multiply = 2;
    // The name is made from the clock, so it is worked out before the key press and matches only
    // while the clock still reads the same ticks.
    std::string expected = eng::DataFolder::Path() + "/" + ScreenShot::FileName();
    eng::Input::KeyPress(eng::Key::Space);
    Frames(1);
    eng::Input::KeyRelease(eng::Key::Space);
    // A further frame after the release would expose a second picture taken on key-up or by a
    // repeat.
    Frames(1);
    EXPECT_EQ(shot->shotCount, 1) << "one press, one picture";
    auto requests = eng::ScreenCapture::TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, expected);
    EXPECT_EQ(requests[0].superSize, 2);
}

TEST_F(DeveloperTools, FileNameFoldsTheUtcTicksIntoThirtyTwoBits) {
    // The high and low halves of the tick count are combined with exclusive or. Here that is 5 and
    // 3, giving 6. In the second case it is 1 and FFFFFFFF, giving FFFFFFFE, which reads as -2
    // when signed.
    eng::Clock::Pin({0x0000000500000003LL});
    EXPECT_EQ(ScreenShot::FileName(), "screenshot6.png");  // 3 ^ 5
    eng::Clock::Pin({0x00000001FFFFFFFFLL});
    EXPECT_EQ(ScreenShot::FileName(), "screenshot-2.png") << "a signed 32-bit number";
}

TEST_F(DeveloperTools, GoldSpeedAndShadows) {
    Start(true);
    struct Case {
        double before, after;
    };
    // The amount added is not fixed: from 0 the cheat adds 1000, from 500 it adds 2000. Both cases
    // are needed to pin that down.
    for (Case c : {Case{0, 1000}, Case{500, 2500}}) {
        Record().gold = c.before;
        cheats->AddGold();
        EXPECT_EQ(Record().gold, c.after) << "from " << c.before;
    }
    eng::NavMeshAgent* agent = keeper->playerController->navMeshAgent.get();
    ASSERT_TRUE(agent);
    cheats->SetSpeed4();
    EXPECT_EQ(agent->speed, 60);
    cheats->SetSpeed1();
    EXPECT_EQ(agent->speed, 15);

    ASSERT_TRUE(cheats->shadowsOn);
    // The starting distance only has to be above zero, while switching the shadows back on must
    // give exactly 100.
    ASSERT_GT(eng::RenderSettings::shadowDistance, 0);
    cheats->ToggleShadows();
    EXPECT_FALSE(cheats->shadowsOn);
    EXPECT_EQ(eng::RenderSettings::shadowDistance, 0);
    cheats->ToggleShadows();
    EXPECT_EQ(eng::RenderSettings::shadowDistance, 100);
}

TEST_F(DeveloperTools, NextLevelCompletesTheIslandForFree) {
    Start(true);
    // A small odd amount that would visibly change if the cheat went through the normal payment.
    Record().gold = 7;
    cheats->NextLevel();
    // 120 frames are two seconds at the default step, time for the fade to finish and the next
    // island to load. Checking sooner could still find the old island.
    Frames(120);  // behind the screen fade
    EXPECT_EQ(Record().levelNumber, 1);
    EXPECT_EQ(Record().gold, 7) << "nothing paid";
    EXPECT_EQ(LevelManager::Instance().currentLevelIndex, 1);
}

// Each thing the reset must undo is first moved away from its starting value: island, bees, gold,
// weapon level, currency and position. A value left untouched would pass even if the reset skipped
// it.
TEST_F(DeveloperTools, ResetLeavesANewPlayersRecordNoBeesIslandZeroAndTheKeeperAtTheBase) {
    Start(true);
    cheats->NextLevel();
    Frames(120);
    ASSERT_EQ(LevelManager::Instance().currentLevelIndex, 1);
    // Taken while the weapon level is still that of a new player, so it serves as the expected
    // damage after the reset.
    const double startDamage = keeper->baseDamage;
    for (int i = 0; i < 3; ++i)
        BeeRoster::AddBee(*keeper, BeeRarity::Common, 0, keeper->transform().position());
    Record().ChangeGold(1234);
    Record().weaponLevel = 4;
    // Changing the weapon level in the record does not touch `baseDamage` by itself; this call
    // recomputes it. The final check therefore shows that the reset refreshes the damage as well
    // as the record.
    keeper->UpdateDamage();
    ASSERT_NE(keeper->baseDamage, startDamage);
    Record().ChangeCurrency(0, 10);
    // A shift of 8 along both x and z is about 11.3 units, far more than the 0.5 allowed from the
    // teleport point at the end.
    keeper->TeleportTo(keeper->transform().position() + eng::vec3(8, 0, 8));
    Frames(2);

    cheats->ResetGame();
    using Store = DataManagement::DataManager<PlayerDataManager>;
    // Compared before another frame runs, because play time goes on counting in the live record
    // and would make it differ from a new one.
    EXPECT_TRUE(Store::GetFieldsData(Record()) == Store::GetFieldsData(PlayerDataManager{}))
        << "equal to a new record";
    EXPECT_TRUE(keeper->bees.empty());
    Frames(2);  // the bees' objects go at the end of the frame
    // Island 0 has wild bees of its own, so the check is that none has an owner, not that no bees
    // exist.
    for (Bee* b : eng::World::Get().FindObjectsOfType<Bee>())
        EXPECT_FALSE(b->owner) << "no bee of the keeper";
    EXPECT_EQ(LevelManager::Instance().currentLevelIndex, 0);
    PlayerBase* base = GameManager::CurrentBase();
    ASSERT_TRUE(base);
    EXPECT_LT(glm::distance(keeper->transform().position(), base->teleportPoint->transform.position()), 0.5f);
    // The reset saved: a fresh read of the file is the new record too (play time has run since).
    PlayerDataManager::Forget();
    // After Forget, Record() has to load the data again, so this compares what was saved and not
    // what was in memory.
    EXPECT_TRUE(Store::GetFieldsData(Record()) == Store::GetFieldsData(PlayerDataManager{}));
    EXPECT_TRUE(eng::World::Get().FindObjectsOfType<Bee>().size() > 0) << "island 0's wild bees";
    EXPECT_EQ(keeper->baseDamage, startDamage) << "the damage of weapon level 0 again";
}

}  // namespace
