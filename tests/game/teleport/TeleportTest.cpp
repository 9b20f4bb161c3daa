// The way home: the artifact, the teleport button's box and the rune that shakes until the first
// press; and the boosters' and the teleport's pieces in the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boosters/BoosterKeys.h"
#include "boosters/BoostersBox.h"
#include "boosters/BoostersController.h"
#include "boosters/PickableBooster.h"
#include "buildings/PlayerBase.h"
#include "camera/CameraController.h"
#include "content/BoosterContent.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "island/Level.h"
#include "platform/PlatformCues.h"
#include "platform/SendPointMsg.h"
#include "teleport/PickArtifactButton.h"
#include "teleport/TeleportArtifact.h"
#include "teleport/TeleportBox.h"
#include "teleport/TeleportButton.h"
#include "teleport/TeleportRuneShaker.h"
#include "tests/support/GameScene.h"
#include "tests/support/RecordingHost.h"

namespace {

class TeleportTest : public RecordingHostWorld {
  protected:
    void SetUp() override {
        RecordingHostWorld::SetUp();
        AttachPlatformCues();  // the platform listener of the game scene
        PlayerDataManager::Clear();
        SendPointMsg::AddForwarder([this](const std::string& e, const std::string& a, const std::string& b) {
            reports.push_back(e + "," + a + "," + b);
        });
        TeleportButton::buttonClicked.Add([this] { ++homeCalls; });
        content::RegisterBoosterTemplates();
    }
    void TearDown() override {
        SendPointMsg::ClearForwarders();
        RecordingHostWorld::TearDown();
    }
    void Build() {
        eng::BuildScope scope;
        artifact = eng::Instantiate("TeleportArtifact")->GetComponent<TeleportArtifact>();
        eng::Object* hud = eng::Instantiate(content::kBoostersHudTemplate);
        box = hud->GetComponentInChildren<TeleportBox>(true);
        shaker = hud->GetComponentInChildren<TeleportRuneShaker>(true);
        button = hud->GetComponentInChildren<TeleportButton>(true);
    }
    bool Shaking() { return eng::Tween::IsTweening(*shaker->shakeObject); }
    // Frames of 50 ms.
    void Steps(int n) { Frames(n, 0.05f); }

    eng::Ref<TeleportArtifact> artifact;
    TeleportBox* box = nullptr;
    TeleportRuneShaker* shaker = nullptr;
    TeleportButton* button = nullptr;
    std::vector<std::string> reports;
    int homeCalls = 0;
};

TEST_F(TeleportTest, PickingTheArtifactRemovesItShowsTheButtonAndShakesTheRuneUntilTheFirstPress) {
    Build();
    Frames(1);
    EXPECT_FALSE(box->content->activeSelf());
    ASSERT_TRUE(artifact);
    artifact->GetComponentInChildren<PickArtifactButton>(true)->OnClick();
    EXPECT_TRUE(Record().hasTeleportArtifact);
    EXPECT_TRUE(box->content->activeSelf());
    Frames(1);
    EXPECT_FALSE(artifact);
    EXPECT_TRUE(Shaking());
    Steps(12);  // 0.6 s: the first shake is over
    EXPECT_FALSE(Shaking());
    Steps(20);  // 1.6 s: the next cycle
    EXPECT_TRUE(Shaking());

    Record().levelNumber = 4;
    button->OnClick();
    EXPECT_EQ(homeCalls, 1);
    EXPECT_EQ(reports, std::vector<std::string>{"gohome,4,0"});
    EXPECT_TRUE(Shaking());  // the running shake finishes
    Steps(60);
    EXPECT_FALSE(Shaking());
    EXPECT_FALSE(shaker->isShaking());
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "ShowInterstitial()"), 1);
}

TEST_F(TeleportTest, AfterARestartWithTheArtifactOwnedItIsGoneAndTheButtonShowsWithoutShaking) {
    Record().hasTeleportArtifact = true;
    Build();
    Frames(2);
    EXPECT_FALSE(artifact);
    EXPECT_TRUE(box->content->activeSelf());
    EXPECT_FALSE(shaker->isShaking());
    EXPECT_FALSE(Shaking());
}

class BoostersSceneTest : public testing_support::TestWorld {};

TEST_F(BoostersSceneTest, TheGameSceneHasTheControllerPickupsAndAWorkingWayHome) {
    ASSERT_TRUE(island_testing::StartGameScene());
    Player* keeper = Player::Current();
    ASSERT_NE(keeper, nullptr);
    auto* controller = keeper->GetComponent<BoostersController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->initialized());
    Level* level = LevelManager::Instance().currentLevel.get();
    ASSERT_NE(level, nullptr);
    for (const char* place : {"BoosterSpeed", "BoosterPower"}) {
        SCOPED_TRACE(place);
        ASSERT_NE(level->FindPlace(place), nullptr);
        EXPECT_NE(level->FindPlace(place)->GetComponentInChildren<PickableBooster>(), nullptr);
    }

    // The keeper walking onto the speed pickup collects it a second later.
    keeper->TeleportTo(level->FindPlace("BoosterSpeed")->transform.position());
    for (int i = 0; i < 120; ++i) eng::World::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Speed), 1);
    EXPECT_TRUE(Record().FindChestID(content::kSpeedPickupID));
    EXPECT_EQ(level->FindPlace("BoosterSpeed")->GetComponentInChildren<PickableBooster>(), nullptr);

    // A speed booster doubles the camera's follow rate while it runs.
    auto* cam = eng::FindObjectOfType<CameraController>();
    ASSERT_NE(cam, nullptr);
    controller->ActivateBooster(BoosterType::Speed, 1);
    EXPECT_FLOAT_EQ(cam->currentSmooth, 2 * cam->smooth);
    controller->DeactivateBooster(BoosterType::Speed);
    EXPECT_FLOAT_EQ(cam->currentSmooth, cam->smooth);

    // Home: the keeper ends at the base's teleport point after the fade.
    PlayerBase* base = level->playerBase.get();
    ASSERT_TRUE(base && base->teleportPoint);
    keeper->TeleportTo(base->teleportPoint->transform.position() + eng::vec3(30, 0, 30));
    auto* button = eng::FindObjectOfType<TeleportButton>(true);
    ASSERT_NE(button, nullptr);
    button->OnClick();
    for (int i = 0; i < 120; ++i) eng::World::Get().Frame(1.0f / 60.0f);
    eng::vec3 d = keeper->transform().position() - base->teleportPoint->transform.position();
    EXPECT_LT(glm::length(eng::vec2(d.x, d.z)), 1.0f);
}

// A booster still running when the game was closed counts down on the HUD after the restart,
// although the controller resumed it before the HUD's box had subscribed.
TEST_F(BoostersSceneTest, ABoosterResumedAtStartShowsItsCountdown) {
    PlayerDataManager& rec = Record();
    rec.isFirstLaunch = false;
    rec.lastExitTime = eng::Clock::UtcNow().AddSeconds(-3600);
    rec.AddBooster(BoosterType::Speed, 0).estimatedTime = rec.lastExitTime.AddSeconds(25);
    eng::Prefs::SetInt(BoosterPickedKey(BoosterType::Speed), 1);  // its section shows once received
    ASSERT_TRUE(island_testing::StartGameScene());
    auto* box = eng::FindObjectOfType<BoostersBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->speedTimer);
    EXPECT_TRUE(box->speedTimer->object().activeInHierarchy());
    EXPECT_FALSE(box->attackTimer->object().activeInHierarchy());
    ASSERT_TRUE(box->speedTimer->timeText);
    std::string shown = box->speedTimer->timeText->text;
    for (int i = 0; i < 120; ++i) {
        eng::Clock::Advance(1.0 / 60.0);  // the test's clock is pinned: move it with the frames
        eng::World::Get().Frame(1.0f / 60.0f);
    }
    EXPECT_NE(box->speedTimer->timeText->text, shown) << "it counts down";
}

}  // namespace
