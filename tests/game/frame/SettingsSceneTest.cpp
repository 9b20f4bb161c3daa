// The settings and the screen-panel mode as the game scene places them.
#include <gtest/gtest.h>

#include <string>

#include "audio/SoundManager.h"
#include "balance/GameExtensions.h"
#include "balance/SettingsManager.h"
#include "balance/Strings.h"
#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingHoneyBagMarket.h"
#include "buildings/PlayerBase.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerSettings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextFit.h"
#include "flow/GameManager.h"
#include "frame/ToolBox.h"
#include "island/LevelManager.h"
#include "player/Player.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"
#include "ui/GoldBox.h"
#include "ui/OfflineIncomeWindow.h"
#include "ui/Setting.h"
#include "ui/motion/ButtonClick.h"

namespace {

class SettingsScene : public testing_support::TestWorld {
  protected:
    // Called by the tests themselves instead of from SetUp, because some of them must write stored
    // settings or the locale before the scene reads them. Audio is made silent before the scene
    // can play anything.
    void Start() {
        eng::Audio::UseSilent();
        ASSERT_TRUE(island_testing::StartGameScene());
        // The flag includes inactive objects, which is needed because the panel is hidden when the
        // scene starts.
        panel = eng::FindObjectOfType<Setting>(true);
        ASSERT_TRUE(panel);
    }
    // Belongs to the scene and is null until Start has run.
    Setting* panel = nullptr;
};

TEST_F(SettingsScene, AFreshInstallWritesBothSwitchesOnAndHidesThePanel) {
    // Proves that the values read after Start were written by the game and are not left over from
    // before.
    ASSERT_FALSE(eng::Prefs::HasKey(kMusicSetting.key));
    ASSERT_FALSE(eng::Prefs::HasKey(kVibrateSetting.key));
    Start();
    eng::Prefs::Unload();  // what reached the disk
    // The default of -1 tells a missing key from a stored 0, so this passes only if the switch was
    // really written.
    EXPECT_EQ(eng::Prefs::GetInt(kMusicSetting.key, -1), 1);
    EXPECT_EQ(eng::Prefs::GetInt(kVibrateSetting.key, -1), 1);
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_TRUE(panel->musicOngo->activeSelf());
    EXPECT_FALSE(panel->musicOffgo->activeSelf());

    eng::World::Get().Find("SettingsButton")->GetComponent<eng::Button>()->Click();
    EXPECT_TRUE(panel->object().activeInHierarchy());
    panel->music->Click();
    panel->Vibrate->Click();
    eng::Prefs::Unload();
    EXPECT_EQ(eng::Prefs::GetInt(kMusicSetting.key, -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt(kVibrateSetting.key, -1), 0);
    // Both switches were on and got one click, so now the off look must show and the on look must
    // be hidden.
    for (auto [on, off] :
         {std::pair{panel->musicOngo, panel->musicOffgo}, {panel->VibrateOngo, panel->VibrateOffgo}}) {
        EXPECT_FALSE(on->activeSelf()) << "exactly one look per switch";
        EXPECT_TRUE(off->activeSelf());
    }
    panel->closeButton->Click();
    EXPECT_FALSE(panel->object().activeSelf());
}

TEST_F(SettingsScene, EveryButtonOfTheGameBumpsAndTaps) {
    Start();
    // The window is made here so that its buttons are among those looked at below.
    CreateOfflineIncomeWindow();
    Frames(5);  // the island's stations and pickups are placed in the first frames
    int buttons = 0;
    // The flag brings in the buttons of closed panels too, such as those of the hidden settings.
    for (eng::Button* b : eng::World::Get().FindObjectsOfType<eng::Button>(true)) {
        ++buttons;
        EXPECT_TRUE(b->GetComponent<ButtonClick>()) << b->object().name;
    }
    // The loop above would pass on an empty list, so this lower bound proves that it had buttons
    // to look at.
    EXPECT_GE(buttons, 20) << "stations, HUD, boosters, windows, settings, cheats";
}

// Which buttons of a choice row show their "chosen" look.
std::string Chosen(const ChoiceButtons& row) {
    std::string shown;
    // Writes one digit per look in the row's order, so "001" means that the third of three is
    // chosen and "11" would show up as two chosen at once.
    for (const auto& look : row.chosenLooks) shown += look->activeSelf() ? '1' : '0';
    return shown;
}

TEST_F(SettingsScene, ANewPlayerHasTheShortViewSixtyFramesAndHighShadows) {
    Start();
    EXPECT_EQ(GameExtensions::notation(), NumberNotation::Short);
    EXPECT_EQ(eng::Application::targetFrameRate, 60);
    EXPECT_EQ(eng::RenderSettings::shadowDistance, 100.0f);
    EXPECT_EQ(Chosen(panel->notation), "10");
    // The row runs from 30 to 60 frames, so the default of 60 is the second button.
    EXPECT_EQ(Chosen(panel->frameRate), "01");
    EXPECT_EQ(Chosen(panel->shadows), "001");
    EXPECT_FALSE(eng::Tween::ReducedMotion());
    EXPECT_TRUE(panel->reducedMotionOffgo->activeSelf());
    EXPECT_EQ(eng::TextScale(), 1.0f);
    EXPECT_TRUE(panel->largeTextOffgo->activeSelf());
    // Reading 0 and not -1 shows that the default was written to the settings, not merely assumed.
    EXPECT_EQ(eng::Prefs::GetInt(kLargeTextSetting.key, -1), 0);
}

TEST_F(SettingsScene, AChoiceTappedIsStoredAndAppliedAtOnce) {
    Start();
    panel->OpenSetting();
    // ChangeGold takes a difference, so the present gold is subtracted to land on 2.5e15 whatever
    // the player started with.
    Record().ChangeGold(2.5e15 - Record().gold);
    GoldBox* gold = eng::FindObjectOfType<GoldBox>();
    ASSERT_TRUE(gold && gold->textUI);
    Frames(600);  // the counter runs up to the gold
    // The short view writes 1e15 as aa, so 2.5e15 reads 2.5aa.
    EXPECT_EQ(gold->textUI->text, "2.5aa");

    // Prices that are written only when gold changes follow the switch too.
    Record().bagLevel = 200;
    // Adds nothing to the gold. The bag level was set directly, and the prices are rewritten on a
    // gold change.
    Record().ChangeGold(0);
    // The bag market's panel opens when the keeper stands in its zone: its button starts then.
    BuildingHoneyBagMarket* market = eng::FindObjectOfType<BuildingHoneyBagMarket>();
    ASSERT_NE(market, nullptr);
    Player::Current()->TeleportTo(market->transform().position() + eng::vec3(0, 0, -1.8f));
    Frames(120);
    // Asked for without the inactive flag, so finding a button here also shows that the panel has
    // opened.
    std::vector<UpgradeHoneyBagButton*> bags = eng::World::Get().FindObjectsOfType<UpgradeHoneyBagButton>();
    ASSERT_FALSE(bags.empty()) << "the bag market's panel is open";
    // A small price could read the same in both notations, and the comparison after the switch
    // would then prove nothing.
    ASSERT_GT(bags[0]->GetCost(), 1e5) << "a price the two notations write differently";

    // Button 0 is the short view and button 1 the scientific one; the stored value is that index.
    // One frame is run before the texts are read again.
    panel->notation.buttons[1]->Click();
    Frames(1);
    EXPECT_EQ(gold->textUI->text, "2.50e15");
    // The expected text is worked out from each button's own cost, so a change in the price
    // balance does not break the test.
    for (UpgradeHoneyBagButton* b : bags)
        if (b->textUI)
            EXPECT_EQ(b->textUI->text, GameExtensions::ToShortView(b->GetCost(), NumberNotation::Scientific));
    EXPECT_EQ(eng::Prefs::GetInt(kNumberNotationSetting.key, -1), 1);
    EXPECT_EQ(Chosen(panel->notation), "01");

    // What is stored is the button's index, not the rate: 0 stands for 30 frames a second and 1
    // for 60.
    panel->frameRate.buttons[0]->Click();
    EXPECT_EQ(eng::Application::targetFrameRate, 30);
    EXPECT_EQ(eng::Prefs::GetInt(kFrameRateSetting.key, -1), 0);

    // Each row holds the button's index, the shadow distance it must set and the looks it must
    // leave. Index 1, for example, gives distance 40 and "010".
    const struct {
        int index;
        float distance;
        const char* chosen;
    } shadowCases[] = {{0, 0.0f, "100"}, {1, 40.0f, "010"}, {2, 100.0f, "001"}};
    for (const auto& c : shadowCases) {
        panel->shadows.buttons[c.index]->Click();
        EXPECT_EQ(eng::RenderSettings::shadowDistance, c.distance) << c.index;
        EXPECT_EQ(eng::Prefs::GetInt(kShadowQualitySetting.key, -1), c.index);
        EXPECT_EQ(Chosen(panel->shadows), c.chosen);
    }

    panel->reducedMotion->Click();
    EXPECT_TRUE(eng::Tween::ReducedMotion());
    EXPECT_EQ(eng::Prefs::GetInt(kReducedMotionSetting.key, -1), 1);
    EXPECT_TRUE(panel->reducedMotionOngo->activeSelf());
    EXPECT_FALSE(panel->reducedMotionOffgo->activeSelf());

    panel->largeText->Click();
    EXPECT_EQ(eng::TextScale(), kLargeTextScale);
    EXPECT_TRUE(panel->largeTextOngo->activeSelf());
    EXPECT_FALSE(panel->largeTextOffgo->activeSelf());
    eng::Prefs::Unload();  // what reached the disk
    EXPECT_EQ(eng::Prefs::GetInt(kLargeTextSetting.key, -1), 1);
    // A second click turns the switch back, which also returns the shared text scale to 1 for
    // later tests.
    panel->largeText->Click();
    EXPECT_EQ(eng::TextScale(), 1.0f);
    // The notation is held outside the scene, so it would carry over into the next test if it
    // stayed scientific.
    GameExtensions::SetNotation(NumberNotation::Short);
}

TEST_F(SettingsScene, StoredChoicesTakeEffectAtStartAndUnknownOnesReadAsNew) {
    // These go in before Start, because the scene takes the stored choices as it comes up and the
    // test presses no button.
    eng::Prefs::SetInt(kNumberNotationSetting.key, 1);
    eng::Prefs::SetInt(kFrameRateSetting.key, 0);
    eng::Prefs::SetInt(kShadowQualitySetting.key, 7);  // not one of the three: high, as for a new player
    eng::Prefs::SetInt(kReducedMotionSetting.key, 1);
    eng::Prefs::SetInt(kLargeTextSetting.key, 1);
    Start();
    EXPECT_TRUE(eng::Tween::ReducedMotion());
    EXPECT_EQ(eng::TextScale(), kLargeTextScale);
    EXPECT_TRUE(panel->largeTextOngo->activeSelf());
    EXPECT_EQ(GameExtensions::notation(), NumberNotation::Scientific);
    EXPECT_EQ(eng::Application::targetFrameRate, 30);
    EXPECT_EQ(eng::RenderSettings::shadowDistance, 100.0f);
    // The stored 7 is treated as index 2, so the third look is lit and the distance above is 100.
    EXPECT_EQ(Chosen(panel->shadows), "001");
    GameExtensions::SetNotation(NumberNotation::Short);
    eng::SetTextScale(1);
}

TEST_F(SettingsScene, ANewPlayerGetsTheSystemLanguageAndTheSwitchRewritesTheTextsAtOnce) {
    eng::Application::systemLocale = "zh_CN.UTF-8";
    Start();
    // The language was settled during Start, so the locale can be cleared at once and does not
    // reach later tests.
    eng::Application::systemLocale.clear();
    EXPECT_EQ(Strings::language(), Language::Chinese);
    EXPECT_EQ(eng::Prefs::GetInt(kLanguageSetting.key, -1), 1) << "stored, so a later locale change keeps it";
    EXPECT_EQ(Chosen(panel->language), "01");
    // Searches by either wording, hidden texts included, since the panel is still closed at the
    // first call. It looks again at each call, and "none" means that neither title was found.
    auto title = [&] {
        for (eng::Text* t : eng::World::Get().FindObjectsOfType<eng::Text>(true))
            if (t->text == "Settings" || t->text == "设置") return t->text;
        return std::string("none");
    };
    EXPECT_EQ(title(), "设置");
    panel->OpenSetting();
    // Button 0 is English and button 1 Chinese. The title is read straight after the click with no
    // frame between, which is what proves that the texts are rewritten at once.
    panel->language.buttons[0]->Click();
    EXPECT_EQ(title(), "Settings");
    EXPECT_EQ(eng::Prefs::GetInt(kLanguageSetting.key, -1), 0);
    EXPECT_EQ(Chosen(panel->language), "10");
}

TEST_F(SettingsScene, TheVolumeStepsWithinItsRangeAndTheHumFollows) {
    Start();
    panel->OpenSetting();
    SoundManager& sound = SoundManager::Instance();
    Record().AddBee(BeeRarity::Common, 0);  // the hum starts
    ASSERT_TRUE(sound.beesPlayer()->isPlaying());
    EXPECT_EQ(sound.beesPlayer()->volume, 1.0f);
    panel->volumeDown->Click();
    EXPECT_EQ(panel->soundVolume(), 80);
    EXPECT_EQ(eng::Prefs::GetInt(kSoundVolumeSetting.key, -1), 80);
    // 80 percent becomes a volume of 0.8 on a source that is already playing, so the change must
    // reach it without a restart of the hum.
    EXPECT_FLOAT_EQ(sound.beesPlayer()->volume, 0.8f);
    EXPECT_EQ(panel->volumeText->text, "80%");
    EXPECT_FLOAT_EQ(panel->volumeFill->fillAmount, 0.8f);
    // Six steps of 20 down from 80 would end at -40. The value reaches 0 after four, and the last
    // two must leave it there.
    for (int i = 0; i < 6; ++i) panel->VolumeTapped(-1);
    EXPECT_EQ(panel->soundVolume(), 0) << "never below silence";
    EXPECT_FALSE(panel->volumeDown->interactable);
    EXPECT_TRUE(panel->volumeUp->interactable);
    sound.PlaySell();
    EXPECT_EQ(sound.effectsPlayer()->volume, 0.0f);
    EXPECT_EQ(sound.musicPlayer()->volume, 1.0f) << "the music has its own switch";
}

TEST_F(SettingsScene, ResettingAsksFirst) {
    Start();
    // Gives the reset something to lose; with no gold, cancelling and confirming would look the
    // same.
    Record().ChangeGold(500);
    panel->OpenSetting();
    EXPECT_FALSE(panel->resetConfirmgo->activeSelf());
    panel->resetProgress->Click();
    EXPECT_TRUE(panel->resetConfirmgo->activeSelf());
    panel->resetConfirmNo->Click();
    EXPECT_FALSE(panel->resetConfirmgo->activeSelf());
    EXPECT_EQ(Record().gold, 500) << "cancelled: nothing lost";
    panel->resetProgress->Click();
    panel->resetConfirmYes->Click();
    EXPECT_EQ(Record().gold, 0);
    EXPECT_FALSE(panel->object().activeSelf()) << "the panel closes on the fresh start";
    // The settings are kept apart from the player's record, so a reset of progress does not touch
    // them.
    EXPECT_EQ(eng::Prefs::GetInt(kMusicSetting.key, -1), 1) << "the settings stay";
}

TEST_F(SettingsScene, ScreenPanelModeOpensTheRootsBoxesWhereTheStationsStand) {
    Start();
    ToolBox& root = ToolBox::Instance();
    PlayerBase* base = GameManager::CurrentBase();
    ASSERT_TRUE(base && base->buildingBeeHive && base->buildingHoneyBagMarket);
    BuildingActivator* hiveZone = base->buildingBeeHive->buildingActivator.get();
    BuildingActivator* toolsZone = base->buildingHoneyBagMarket->buildingActivator.get();
    ASSERT_TRUE(hiveZone && toolsZone) << "each zone names itself on its station";
    EXPECT_FALSE(root.beehiveActivator->object().activeSelf()) << "out of the mode the root's zones are off";

    SettingsManager::Instance().noWorldSpaceUIs = true;
    // The flag is merely assigned, so the zones change over when the next frames run.
    Frames(2);
    EXPECT_FALSE(hiveZone->object().activeSelf());
    EXPECT_FALSE(toolsZone->object().activeSelf());
    EXPECT_TRUE(root.beehiveActivator->object().activeSelf());
    // The root's zones must be moved onto the stations' zones; the small tolerance allows for
    // float rounding.
    EXPECT_LT(glm::distance(root.beehiveActivator->transform().position(), hiveZone->transform().position()),
              1e-4f);
    EXPECT_LT(glm::distance(root.toolsActivator->transform().position(), toolsZone->transform().position()),
              1e-4f);

    Player* keeper = GameManager::Keeper();
    // The station's zone is switched off by now, but its position still tells where the keeper has
    // to stand.
    keeper->TeleportTo(hiveZone->transform().position());
    Frames(10);
    EXPECT_TRUE(root.boxBeeHive->activeSelf()) << "the keeper at the hive opens the root's hive box";
    EXPECT_FALSE(base->buildingBeeHive->isActive) << "the station's own panel stays shut";
    // One move tests both ends: leaving the hive must shut its box, and reaching the tools must
    // open theirs.
    keeper->TeleportTo(toolsZone->transform().position());
    Frames(10);
    EXPECT_FALSE(root.boxBeeHive->activeSelf());
    EXPECT_TRUE(root.boxTools->activeSelf());

    // The keeper still stands in the tools zone, so the box has to close because the mode ended,
    // not because he walked away.
    SettingsManager::Instance().noWorldSpaceUIs = false;
    Frames(2);
    EXPECT_FALSE(root.boxTools->activeSelf());
    EXPECT_FALSE(root.toolsActivator->object().activeSelf());
}

}  // namespace
