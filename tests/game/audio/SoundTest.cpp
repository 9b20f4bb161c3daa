/*
 * Checks the shipped clips as raw samples, then the manager that plays them. The first tests fetch
 * clips by name and measure them with no manager present. The fixture's tests bring the manager
 * up, drive it by direct calls, by changes to the player record and by gameplay events, and read
 * the outcome off its audio sources: clip, time and isPlaying. Preferences that must count at
 * start are written before the manager starts. Several tests null a source's clip first, so that a
 * clip found there afterwards proves a new sound was begun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <set>

#include "audio/Music.h"
#include "audio/SoundManager.h"
#include "audio/Sounds.h"
#include "balance/Content.h"
#include "buildings/HireBeeButton.h"
#include "chests/BonusChest.h"
#include "buildings/UpgradeBeeButton.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerSettings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "player/PlayerEventCatcher.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/TestWorld.h"
#include "world/Flower.h"

namespace {

// Gives the largest sample, by size, as a share of full scale: 16384 gives 0.5, and no samples
// give 0. Widening to int before abs matters, since 32768 does not fit in int16_t and the lowest
// sample is -32768.
float Peak(const eng::AudioClip& c) {
    int m = 0;
    for (int16_t s : c.samples) m = std::max(m, std::abs(int(s)));
    return m / 32768.0f;
}

// Every shipped clip: modest, short where it should be, silent at both ends unless it loops, and a
// loop joins without a jump bigger than the wave's own ordinary steps.
TEST(Sounds, ClipsArePleasantToTheEar) {
    for (const std::string& name : content::SoundNames()) {
        SCOPED_TRACE(name);
        auto clip = content::Sound(name);
        ASSERT_TRUE(clip);
        // An ASSERT, because the code below takes front() and back() and indexes into the steps,
        // which needs samples to be there.
        ASSERT_GT(clip->frames(), 100);
        EXPECT_EQ(clip, content::Sound(name)) << "clips are made once and shared";
        EXPECT_LE(Peak(*clip), 0.5f);
        EXPECT_GT(Peak(*clip), 0.02f) << "audible at all";
        const auto& s = clip->samples;
        if (!content::IsLoopSound(name)) {
            EXPECT_LT(clip->length(), 1.0f);
            EXPECT_LT(std::abs(int(s.front())), 400) << "starts from silence";
            EXPECT_LT(std::abs(int(s.back())), 400) << "ends in silence";
            continue;
        }
        EXPECT_LE(Peak(*clip), 0.3f) << "loops sit under the effects";
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(int(s[i]) - int(s[i - 1])));
        // The usual step is the 99th percentile of the jumps between neighbouring samples, so a
        // few sharp peaks cannot excuse a bad join. With 1000 steps it is the one at index 990;
        // nth_element puts only that one in its sorted place. The jump from the last sample back
        // to the first must not exceed it, with a floor of 50 so that a very quiet loop is not
        // held to almost nothing.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        int usual = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(int(s.front()) - int(s.back())), std::max(usual, 50)) << "seamless loop";
    }
}

TEST(Sounds, UnknownNameGivesNoClip) {
    EXPECT_EQ(content::Sound("NoSuchSound"), nullptr);
    EXPECT_FALSE(content::IsLoopSound("NoSuchSound"));
}

// A sound designer's copy of the content: a replaced file is what plays, a broken one is named.
TEST(Sounds, LoadSoundsReadsTheFolderAndNamesABrokenFile) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(testing::TempDir()) / "sounds_content";
    content_copy::FreshCopy(copy);
    const std::string sell = content::SoundFile(copy.string(), content::sound::kSell);
    // A replacement of another length and rate is taken as it is.
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                16,  0,   0,   0,   1,  0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0,
                                2,   0,   16,  0,   'd', 'a', 't', 'a', 8, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
    // Built from the iterator pair because the data holds zero bytes, at which a plain C string
    // would end.
    content_copy::WriteText(sell, std::string(wav.begin(), wav.end()));
    std::string error;
    ASSERT_TRUE(content::LoadSounds(copy.string(), &error)) << error;
    {
        // The override covers just the one lookup and is replaced before ASSERT_TRUE, which leaves
        // the test on failure and would otherwise let the copy stay in force for later tests.
        SetContentDirOverride(copy.string());
        auto clip = content::Sound(content::sound::kSell);
        SetContentDirOverride("");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frequency, 44100);
        EXPECT_EQ(clip->samples, (std::vector<int16_t>{1, 2, 3, 4}));
    }
    // A file that is gone must make the whole load fail, with an error that gives its full path
    // and the reason.
    fs::remove(content::SoundFile(copy.string(), content::sound::kBeesHum));
    EXPECT_FALSE(content::LoadSounds(copy.string(), &error));
    EXPECT_EQ(error, content::SoundFile(copy.string(), content::sound::kBeesHum) +
                         ": missing (the game plays this sound)");
}

class SoundManagerTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::Audio::UseSilent();
    }
    // Runs the two start steps in the order the manager needs. The tests set the music key or
    // record bees before calling this when they check what AfterInit picks up by itself.
    SoundManager& Started() {
        SoundManager& s = SoundManager::Instance();
        s.Initialize();
        s.AfterInit();
        return s;
    }
};

TEST_F(SoundManagerTest, AfterInitAddsFivePlayersInOrder) {
    SoundManager& s = Started();
    auto sources = s.object().GetComponents<eng::AudioSource>();
    // Stops here on a wrong count, since the lines below index all five sources.
    ASSERT_EQ(sources.size(), 5u);
    EXPECT_EQ(sources[0], s.effectsPlayer());
    EXPECT_EQ(sources[1], s.musicPlayer());
    EXPECT_EQ(sources[2], s.beesPlayer());
    EXPECT_EQ(sources[3], s.stepsPlayer());
    EXPECT_EQ(sources[4], s.attackPlayer());
    s.AfterInit();
    EXPECT_EQ(s.object().GetComponents<eng::AudioSource>().size(), 5u) << "a second pass adds none";
}

// Instance() alone leaves the manager without sources, so each play call, and the free function
// that stops the music, must cope with players that do not exist yet and must not create them.
TEST_F(SoundManagerTest, PlaysBeforeAfterInitDoNothing) {
    SoundManager& s = SoundManager::Instance();
    s.PlayBackGround();
    s.PlayBees();
    s.PlaySteps();
    s.PlayAttack();
    s.PlaySell();
    StopBackgroundMusic();
    EXPECT_TRUE(s.object().GetComponents<eng::AudioSource>().empty());
}

TEST_F(SoundManagerTest, MusicFollowsThePreference) {
    struct Case {
        const char* label;
        int value;  // -1: key absent
        bool plays;
    };
    // Just the value 1 starts the music; an absent key, 0 and 2 all leave it silent. The clip and
    // the loop flag are set in every case, so a later start has something to play.
    for (Case c :
         {Case{"absent", -1, false}, Case{"off", 0, false}, Case{"on", 1, true}, Case{"other", 2, false}}) {
        SCOPED_TRACE(c.label);
        testing_support::ResetEngine(dataDir);
        eng::Audio::UseSilent();
        if (c.value >= 0) eng::Prefs::SetInt(kMusicSetting.key, c.value);
        SoundManager& s = Started();
        EXPECT_EQ(s.musicPlayer()->isPlaying(), c.plays);
        EXPECT_TRUE(s.musicPlayer()->loop);
        EXPECT_EQ(s.musicPlayer()->clip, s.soundBackGround);
    }
}

TEST_F(SoundManagerTest, SettingsSwitchStopsAndRestartsTheMusicFromItsStart) {
    eng::Prefs::SetInt(kMusicSetting.key, 1);
    SoundManager& s = Started();
    Frames(60);
    // Makes sure the music has moved well past its start; without this, the zero checked after the
    // restart could not tell a restart from a resume.
    EXPECT_GT(s.musicPlayer()->time(), 0.5f);
    StopBackgroundMusic();
    EXPECT_FALSE(s.musicPlayer()->isPlaying());
    StartBackgroundMusic();
    EXPECT_TRUE(s.musicPlayer()->isPlaying());
    EXPECT_FLOAT_EQ(s.musicPlayer()->time(), 0.0f);
    // Switched on in the panel while the key says off: the manager still refuses.
    StopBackgroundMusic();
    // StartBackgroundMusic must look at the key when it is called, not at the value the manager
    // started with, which was 1.
    eng::Prefs::SetInt(kMusicSetting.key, 0);
    StartBackgroundMusic();
    EXPECT_FALSE(s.musicPlayer()->isPlaying());
}

TEST_F(SoundManagerTest, BeeHumOnlyWithBees) {
    SoundManager& s = Started();
    EXPECT_FALSE(s.beesPlayer()->isPlaying()) << "no bees recorded";
    Record().AddBee(BeeRarity::Common, 0);
    EXPECT_TRUE(s.beesPlayer()->isPlaying()) << "the first hired bee starts the hum";
    Frames(30);
    // No frame runs between this reading and the check after the second bee, so an equal time
    // means the hum was not started again.
    float t = s.beesPlayer()->time();
    Record().AddBee(BeeRarity::Common, 0);
    EXPECT_FLOAT_EQ(s.beesPlayer()->time(), t) << "more bees do not restart it";
    Record().RemoveBee(BeeRarity::Common, 0);
    // Two bees were added, so the first removal leaves one and this one empties the record.
    Record().RemoveBee(BeeRarity::Common, 0);
    EXPECT_FALSE(s.beesPlayer()->isPlaying()) << "the last bee gone, the hum ends";
}

TEST_F(SoundManagerTest, BeeHumStartsAtAfterInitWhenTheRecordHoldsBees) {
    // The bee is recorded before the manager starts, so AfterInit has to look at the record itself
    // and cannot rely on hearing of a hire.
    Record().AddBee(BeeRarity::Rare, 2);
    SoundManager& s = Started();
    EXPECT_TRUE(s.beesPlayer()->isPlaying());
    EXPECT_TRUE(s.beesPlayer()->loop);
    EXPECT_FALSE(s.musicPlayer()->isPlaying()) << "music key absent";
}

TEST_F(SoundManagerTest, StepWhilePlayingDrawsNothingNewAndDoesNotRestart) {
    SoundManager& s = Started();
    // Narrow ranges, set before the first step, so that the volume and pitch drawn can be checked
    // against known limits.
    s.minStepVolume = 0.2f, s.maxStepVolume = 0.3f, s.minStepPitch = 0.8f, s.maxStepPitch = 0.9f;
    eng::AudioSource& steps = *s.stepsPlayer();
    s.PlaySteps();
    ASSERT_TRUE(steps.isPlaying());
    float volume = steps.volume, pitch = steps.pitch;
    EXPECT_GE(volume, 0.2f);
    EXPECT_LE(volume, 0.3f);
    EXPECT_GE(pitch, 0.8f);
    EXPECT_LE(pitch, 0.9f);
    Frames(2);
    float t = steps.time();
    // Twenty more calls during one step: if any of them drew again, the exact comparisons of
    // volume and pitch would almost surely fail, and a restart would set the time back.
    for (int i = 0; i < 20; ++i) s.PlaySteps();
    EXPECT_EQ(steps.volume, volume);
    EXPECT_EQ(steps.pitch, pitch);
    EXPECT_FLOAT_EQ(steps.time(), t);
    Frames(60);  // the step is over
    ASSERT_FALSE(steps.isPlaying());
    s.PlaySteps();
    EXPECT_TRUE(steps.isPlaying());
    EXPECT_FLOAT_EQ(steps.time(), 0.0f);
}

TEST_F(SoundManagerTest, VariedClipsCoverTheListAndAnEmptyListIsSilent) {
    SoundManager& s = Started();
    std::set<eng::AudioClip*> heard;
    // The set keeps distinct clips, so its size matches the list only if each entry was drawn at
    // least once. With five clips drawn evenly, 200 draws miss one with a chance of about 5 *
    // 0.8^200, which is negligible.
    for (int i = 0; i < 200; ++i) {
        s.attackPlayer()->Stop();
        s.PlayAttack();
        heard.insert(s.attackPlayer()->clip.get());
    }
    EXPECT_EQ(heard.size(), s.soundAttack.size());
    s.attackPlayer()->Stop();
    s.soundAttack.clear();
    // With nothing to draw from, the call must clear the clip and start nothing, not index into
    // the empty list.
    s.PlayAttack();
    EXPECT_FALSE(s.attackPlayer()->isPlaying());
    EXPECT_EQ(s.attackPlayer()->clip, nullptr);
}

TEST_F(SoundManagerTest, ShortSoundsShareOnePlayerAndCutEachOther) {
    SoundManager& s = Started();
    eng::AudioSource& fx = *s.effectsPlayer();
    s.PlaySell();
    EXPECT_EQ(fx.clip, s.soundSell);
    Frames(3);
    EXPECT_GT(fx.time(), 0.0f);
    s.PlayButton();
    EXPECT_EQ(fx.clip, s.soundButtonClick);
    EXPECT_FLOAT_EQ(fx.time(), 0.0f);
    s.PlayBonusFlowerDeath();
    EXPECT_EQ(fx.clip, s.soundBonusFlowerDeath);
    // After a null clip the source's clip field no longer tells what is heard: it is null while
    // the button's successor plays on.
    s.soundSell = nullptr;
    s.PlaySell();
    EXPECT_EQ(fx.clip, nullptr);
    EXPECT_TRUE(fx.isPlaying()) << "no clip: the running sound is left alone";
}

TEST_F(SoundManagerTest, GoldGainsChimeButSpendingDoesNot) {
    SoundManager& s = Started();
    eng::AudioSource& fx = *s.effectsPlayer();
    Record().ChangeGold(100);
    EXPECT_EQ(fx.clip, s.soundSell);
    fx.Stop();
    fx.clip = nullptr;
    // Lets the minimum gap between chimes pass, so the silence after -30 is due to the spending
    // and the +5 is free to ring.
    Frames(10);
    Record().ChangeGold(-30);
    EXPECT_EQ(fx.clip, nullptr);
    Record().ChangeGold(5);
    EXPECT_EQ(fx.clip, s.soundSell);
}

// What a player would hear with music and hum on together: clearly there, never near clipping.
TEST_F(SoundManagerTest, MusicAndHumHeardTogetherStayModest) {
    // The silent output is closed and the loopback opened before Started, so the manager plays
    // into the device that is rendered below.
    eng::Audio::Close();
    if (!eng::Audio::OpenLoopback(44100)) GTEST_SKIP() << "no loopback device in this OpenAL";
    eng::Prefs::SetInt(kMusicSetting.key, 1);
    Record().AddBee(BeeRarity::Common, 0);
    Started();
    std::vector<int16_t> buf(44100 * 2 * 4);  // four seconds, stereo
    // The length is given in frames, not samples: 176400 stereo frames fill the 352800 values of
    // the buffer.
    ASSERT_TRUE(eng::Audio::RenderLoopback(buf.data(), 44100 * 4));
    int peak = 0;
    double sum = 0;
    // The squares are summed as double because a single one can reach 2^30, and a few of those
    // overflow an int.
    for (int16_t v : buf) peak = std::max(peak, std::abs(int(v))), sum += double(v) * v;
    float rms = float(std::sqrt(sum / buf.size()) / 32768);
    EXPECT_GT(rms, 0.02f);
    EXPECT_LT(peak / 32768.0f, 0.6f);
    eng::Audio::Close();
}

TEST_F(SoundManagerTest, GameplayCuesReachTheirSounds) {
    SoundManager& s = Started();
    PlayerEventCatcher::startAttack.Invoke();
    EXPECT_TRUE(s.attackPlayer()->isPlaying());
    HireBeeButton::clicked.Invoke(0);
    EXPECT_EQ(s.effectsPlayer()->clip, s.soundButtonClick);
    eng::Object& o = eng::CreateObject("Flower");
    Flower& f = o.AddComponent<Flower>();
    f.SetEnabled(false);
    s.effectsPlayer()->clip = nullptr;
    Flower::died.Invoke(f);
    EXPECT_EQ(s.effectsPlayer()->clip, nullptr) << "an ordinary flower dies quietly";
    // The same flower dies twice with only its type changed, so the type alone decides whether the
    // sound plays.
    f.flowerType = FlowerType::Bonus;
    Flower::died.Invoke(f);
    EXPECT_EQ(s.effectsPlayer()->clip, s.soundBonusFlowerDeath);
    s.effectsPlayer()->clip = nullptr;
    eng::CreateObject("Chest").AddComponent<BonusChest>().GetRewards();
    EXPECT_EQ(s.effectsPlayer()->clip, s.soundBonusFlowerDeath) << "a chest's treasure sparkles too";
}

TEST_F(SoundManagerTest, FastSaleStreamRingsAtMostOncePerGap) {
    SoundManager& s = Started();
    eng::AudioSource& fx = *s.effectsPlayer();
    int chimes = 0;
    // Sixty coins 0.05 s apart would ring 60 times without a limit. The bounds below fit a gap of
    // about 0.1 s, where every second coin rings and gives 30, with room for rounding.
    for (int i = 0; i < 60; ++i) {  // one coin every 0.05 s for 3 s
        fx.clip = nullptr;
        Record().ChangeGold(1);
        chimes += fx.clip == s.soundSell;
        Frames(1, 0.05f);
    }
    EXPECT_GE(chimes, 25);
    EXPECT_LE(chimes, 31);
}

}  // namespace
