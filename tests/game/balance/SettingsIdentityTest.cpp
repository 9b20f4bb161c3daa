// The settings panel's switches and the installation's user id.
#include <cctype>

#include "audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "frame/AppManager.h"
#include "tests/support/TestWorld.h"
#include "ui/Setting.h"

namespace {

// Checks that the panel's switches and the user id are kept in Prefs. The fixture builds a panel
// with four on/off objects and holds Refs to them, so a test taps through Setting and reads the
// outcome in those objects, the music player and the stored keys. Unloading Prefs before a read
// makes the value come from the disk, and the id test also resets the world and moves the clock.
class SettingTest : public testing_support::TestWorld {
  protected:
    // A panel with its on/off objects, built the way a scene builds it (hooks after the build).
    Setting& MakePanel() {
        eng::World& w = eng::World::Get();
        w.BeginBuild();
        eng::Object& panel = w.CreateObject("Settings");
        for (auto* ref : {&musicOn, &musicOff, &vibrateOn, &vibrateOff})
            *ref = &w.CreateObject("go", &panel.transform);
        Setting& s = panel.AddComponent<Setting>();
        // The fields are filled before EndBuild, since the start-up hooks that follow it already
        // show and hide these objects.
        s.musicOngo = musicOn;
        s.musicOffgo = musicOff;
        s.VibrateOngo = vibrateOn;
        s.VibrateOffgo = vibrateOff;
        w.EndBuild();
        return s;
    }
    eng::Ref<eng::Object> musicOn, musicOff, vibrateOn, vibrateOff;
};

TEST_F(SettingTest, FirstRunShowsBothOnWritesBothKeysThenHides) {
    EXPECT_FALSE(eng::Prefs::HasKey("music_On"));
    Setting& s = MakePanel();
    EXPECT_TRUE(s.musicOn());
    EXPECT_TRUE(s.vibrateOn());
    eng::Prefs::Unload();  // what reached the disk
    // The fallback of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(eng::Prefs::GetInt("music_On", -1), 1);
    EXPECT_EQ(eng::Prefs::GetInt("vibrateOn", -1), 1);
    EXPECT_TRUE(musicOn->activeSelf());
    EXPECT_FALSE(musicOff->activeSelf());
    EXPECT_TRUE(s.object().activeSelf());
    Frames(1);
    EXPECT_FALSE(s.object().activeSelf());
    s.OpenSetting();
    EXPECT_TRUE(s.object().activeSelf());
}

TEST_F(SettingTest, SwitchesToggleStoreAndDriveTheMusic) {
    Setting& s = MakePanel();
    SoundManager::Instance().AfterInit();  // its players, with the music started
    eng::AudioSource* music = SoundManager::Instance().musicPlayer();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    s.MusicButtonTapped();
    EXPECT_FALSE(s.musicOn());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(musicOn->activeSelf());
    EXPECT_TRUE(musicOff->activeSelf());
    s.VibrateButtonTapped();
    eng::Prefs::Unload();
    EXPECT_EQ(eng::Prefs::GetInt("music_On", -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt("vibrateOn", -1), 0);
    s.MusicButtonTapped();
    EXPECT_TRUE(music->isPlaying());
    // A later panel reads the stored switches.
    s.VibrateButtonTapped();
    // Vibration went off with its first tap and on with the second; this third one stores 0 again,
    // while music, tapped twice, is back at 1.
    s.VibrateButtonTapped();
    Setting& again = MakePanel();
    EXPECT_TRUE(again.musicOn());
    EXPECT_FALSE(again.vibrateOn());
}

using AppManagerTest = testing_support::TestWorld;

TEST_F(AppManagerTest, Md5IsLowerCaseHex) {
    EXPECT_EQ(AppManager::GetMd5Str(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The comparison is by text, so the second byte must print as 01, with its leading zero.
    EXPECT_EQ(AppManager::GetMd5Str("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(AppManagerTest, TimeStampsAndDate) {
    // The fraction separates rounding from cutting off: 499.6 ms must become 500, not 499, while
    // the whole seconds stay at 1'800'000'000.
    eng::Clock::Pin(eng::DateTime::FromUnixSeconds(1'800'000'000.4996));
    EXPECT_EQ(AppManager::GetTimeStamp(true), 1'800'000'000);
    EXPECT_EQ(AppManager::GetTimeStamp(false), 1'800'000'000'500);
    std::string date = AppManager::GetDate();  // yyyy-MM-dd
    ASSERT_EQ(date.size(), 10u) << date;
    for (size_t i = 0; i < date.size(); ++i)
        EXPECT_TRUE(i == 4 || i == 7 ? date[i] == '-' : std::isdigit(static_cast<unsigned char>(date[i])))
            << date;
}

TEST_F(AppManagerTest, UserIdIsMadeOnceAndKept) {
    eng::LogCapture log;
    AppManager& app = AppManager::Instance();
    // The id hashes the device identifier followed by the time in milliseconds, so this relies on
    // the fixture's clock standing at 1'800'000'000 s.
    std::string expected = AppManager::GetMd5Str(eng::Application::deviceUniqueIdentifier + "1800000000000");
    EXPECT_EQ(app.userId, expected);
    EXPECT_EQ(app.deviceInfo, eng::Application::deviceUniqueIdentifier);
    EXPECT_EQ(app.Version(), eng::Application::version);
    EXPECT_EQ(app.AppName(), "qesto_xxx");
    EXPECT_EQ(app.getChannel(), "android");
    EXPECT_TRUE(log.Contains("userid : " + expected));
    // A later run, at another time, returns the stored id.
    eng::World::Reset();
    eng::Prefs::Unload();
    // An id made anew now would hash 1800003600000 and differ from the expected one.
    eng::Clock::Advance(3600);
    EXPECT_EQ(AppManager::Instance().userId, expected);
    EXPECT_EQ(AppManager::Instance().GetUserId(), expected);
}

}  // namespace
