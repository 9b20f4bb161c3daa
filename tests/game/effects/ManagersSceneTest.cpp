// The effects and sound managers as the game scene starts them: through the root's two passes.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "balance/Content.h"
#include "buildings/UpgradeWeaponButton.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerSettings.h"
#include "effects/Effects.h"
#include "effects/EffectsManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"
#include "frame/GameScenes.h"
#include "player/Player.h"
#include "tests/support/TestWorld.h"
#include "ui/Setting.h"
#include "world/FlowerDamagePS.h"

namespace {

// Unlike the effects tests, nothing is initialised by hand here: the managers come from loading
// the real content and game scene.
class GameSceneEffects : public testing_support::TestWorld {
  protected:
    // Order matters: the silent audio device, the content and the scene registration must be in
    // place before scene 0 loads, because loading starts the managers. Call it after preparing the
    // record and the preferences, which are read during start-up. The two frames let first-frame
    // work finish, such as the settings panel hiding itself.
    void Launch() {
        eng::Audio::UseSilent();
        std::string error;
        ASSERT_TRUE(LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) << error;
        RegisterGameScenes({});
        eng::World::Get().LoadScene(0);
        Frames(2);
    }
};

TEST_F(GameSceneEffects, RootPassesStartSoundAndEffects) {
    Record().AddBee(BeeRarity::Common, 0);
    // Written to the device and then dropped from memory, so the launch has to read the bee back
    // from the stored record, as a real restart does.
    Record().Save();
    PlayerDataManager::Forget();
    Launch();
    SoundManager* sound = SoundManager::Existing();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->object().GetComponents<eng::AudioSource>().size(), 5u);
    EXPECT_TRUE(sound->musicPlayer()->isPlaying()) << "a fresh install has the music on";
    EXPECT_TRUE(sound->beesPlayer()->isPlaying()) << "the record holds a bee";

    EffectsManager* fx = EffectsManager::Existing();
    ASSERT_TRUE(fx);
    ASSERT_TRUE(fx->flowerSplashes());
    EXPECT_EQ(fx->flowerSplashes()->getAmount(), 50);
    Player* keeper = GameManager::Keeper();
    ASSERT_TRUE(keeper);
    UpgradeWeaponButton::clicked.Invoke();
    EXPECT_TRUE(keeper->transform().Find(content::kWeaponUpgradeBurst)) << "subscribed in the second pass";
}

TEST_F(GameSceneEffects, MusicFollowsTheSettingsPanelFromAFreshInstall) {
    ASSERT_FALSE(eng::Prefs::HasKey(kMusicSetting.key));
    Launch();
    SoundManager* sound = SoundManager::Existing();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->musicPlayer()->isPlaying()) << "the panel wrote music on before the root's passes";
    EXPECT_FALSE(sound->beesPlayer()->isPlaying()) << "no bees yet";
    // The argument includes inactive objects in the search; the panel has hidden itself by now and
    // would not be found without it.
    Setting* panel = eng::FindObjectOfType<Setting>(true);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->object().activeSelf()) << "hidden after its first frame";
    panel->OpenSetting();
    ASSERT_TRUE(panel->music);
    panel->music->Click();
    EXPECT_FALSE(sound->musicPlayer()->isPlaying());
    // The default of -1 tells a stored "off" (0) from a key that was never written.
    EXPECT_EQ(eng::Prefs::GetInt(kMusicSetting.key, -1), 0);
    panel->music->Click();
    EXPECT_TRUE(sound->musicPlayer()->isPlaying());
}

TEST_F(GameSceneEffects, MusicSwitchedOffStaysOffAtTheNextStart) {
    // Stored before the launch, so the panel finds an existing choice and must not replace it with
    // the fresh-install default.
    eng::Prefs::SetInt(kMusicSetting.key, 0);
    Launch();
    ASSERT_TRUE(SoundManager::Existing());
    EXPECT_FALSE(SoundManager::Existing()->musicPlayer()->isPlaying());
    EXPECT_EQ(eng::Prefs::GetInt(kMusicSetting.key, -1), 0) << "the panel keeps the player's choice";
}

TEST_F(GameSceneEffects, FootstepsWhileTheKeeperIsSteered) {
    Launch();
    eng::AudioSource& steps = *SoundManager::Existing()->stepsPlayer();
    Frames(30);
    EXPECT_FALSE(steps.isPlaying()) << "standing still";
    int footfalls = 0;
    bool was = false;
    eng::Input::SetMoveAxis({1, 0});
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // Counts the frames where the sound goes from silent to playing, so a step that sounds for
        // several frames counts once.
        footfalls += steps.isPlaying() && !was;
        was = steps.isPlaying();
        if (i == 0) {
            EXPECT_TRUE(was) << "the first step as he sets off";
        }
    }
    // 120 frames are 2 s. Steps at 0, 0.32 and so on to 1.92 s make 7; if each wait is rounded up
    // to whole frames, 20 instead of 19.2, they fall on frames 0 to 100 and make 6.
    EXPECT_GE(footfalls, 6) << "two seconds of walking at a step every 0.32 s";
    EXPECT_LE(footfalls, 7);
    eng::Input::SetMoveAxis({0, 0});
    Frames(30);
    EXPECT_FALSE(steps.isPlaying());
}

}  // namespace
