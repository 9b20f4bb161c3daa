#pragma once
// The player's settings panel: music, vibration, calm-motion and larger-text switches, the sound
// volume, the number notation, the frame rate, the shadow quality, the language, the save transfer
// and a reset of the progress behind a confirmation. Everything is kept in the preference store under the keys
// of data/PlayerSettings.h.
//
// What a designer can rely on:
// - The panel must start active in the scene: its creation loads both switches through their
//   setters, so both keys are written (a new player gets both on). At its first frame it hides
//   itself; it is shown only through OpenSetting.
// - Each switch shows exactly one of its two looks (the "on" object or the "off" one).
// - A choice (notation, frame rate, shadows) is a row of buttons, one per option in the order of
//   its SettingChoice; only the chosen one shows its "chosen" look. A tap stores and applies it.
// - The panel binds its own buttons when it is created; any of them may be left out.
// - "Copy save" puts the progress on the clipboard, "Paste save" loads one from it
//   (SaveTransfer.h); `transferMessage` says what happened. A taken paste closes the panel and
//   raises saveImported (the scene answers it by building the game scene again from the record).
// - Resetting takes two taps: ResetProgressTapped shows the confirmation, ConfirmResetTapped
//   closes the panel and raises resetConfirmed (the scene answers it with the progress reset);
//   CancelResetTapped only hides the question.
#include <string>
#include <vector>

#include "data/PlayerSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The buttons of one choice and their "chosen" looks, in the order of the choice's indices.
struct ChoiceButtons {
    std::vector<eng::Ref<eng::Button>> buttons;
    std::vector<eng::Ref<eng::Object>> chosenLooks;
};

class Setting : public eng::Component {
  public:
    static constexpr int kVolumeStep = 20;  // percent per tap of the volume buttons

    // The player confirmed the reset of the progress.
    // Raised by the reset confirmation; the game scene answers (ResetProgress, frame/GameScenes.cpp).
    static inline eng::Event<> resetConfirmed;
    // A pasted save was taken as the record: the scene is to be built again from it.
    // Raised by the save transfer once a pasted save is the record; the game scene rebuilds itself.
    static inline eng::Event<> saveImported;

    eng::Ref<eng::Button> music;
    eng::Ref<eng::Object> musicOngo, musicOffgo;
    eng::Ref<eng::Button> Vibrate;
    eng::Ref<eng::Object> VibrateOngo, VibrateOffgo;
    // Calm motion: shakes and bounces of the whole game toned down (eng::Tween::SetReducedMotion).
    eng::Ref<eng::Button> reducedMotion;
    eng::Ref<eng::Object> reducedMotionOngo, reducedMotionOffgo;
    // Larger text: every interface text drawn larger where its box has room (ApplyLargeText).
    eng::Ref<eng::Button> largeText;
    eng::Ref<eng::Object> largeTextOngo, largeTextOffgo;
    eng::Ref<eng::Button> closeButton;
    // The sound volume: two buttons, a bar filled to the volume and its percent text.
    eng::Ref<eng::Button> volumeDown, volumeUp;
    eng::Ref<eng::Image> volumeFill;
    eng::Ref<eng::Text> volumeText;
    // The reset: its button, and the confirmation box with its two answers.
    eng::Ref<eng::Button> resetProgress;
    eng::Ref<eng::Object> resetConfirmgo;
    eng::Ref<eng::Button> resetConfirmYes, resetConfirmNo;
    ChoiceButtons notation, frameRate, shadows, language;
    // The save transfer: its two buttons and the line that tells the outcome.
    eng::Ref<eng::Button> exportSave, importSave;
    eng::Ref<eng::Text> transferMessage;

    void Awake() override;
    void Start() override;

    void OpenSetting();
    void CloseSetting();
    void MusicButtonTapped();
    void VibrateButtonTapped();
    void ReducedMotionTapped();
    void LargeTextTapped();
    // Changes the volume by `steps` of kVolumeStep, within 0..100 percent.
    void VolumeTapped(int steps);
    void ExportSaveTapped();
    void ImportSaveTapped();
    void ResetProgressTapped();
    void ConfirmResetTapped();
    void CancelResetTapped();

    bool musicOn() const { return musicOn_; }
    void setMusicOn(bool on);
    bool vibrateOn() const { return vibrateOn_; }
    void setVibrateOn(bool on);
    bool reducedMotionOn() const { return reducedMotion_; }
    void setReducedMotion(bool on);
    bool largeTextOn() const { return largeText_; }
    void setLargeText(bool on);
    int soundVolume() const { return soundVolume_; }  // percent
    void setSoundVolume(int percent);
    // Store the choice and put it into effect at once (an index out of range changes nothing).
    void setNumberNotation(int index) {
        Choose(kNumberNotationSetting, notation, index, ApplyNumberNotation);
    }
    void setFrameRate(int index) { Choose(kFrameRateSetting, frameRate, index, ApplyFrameRate); }
    void setShadowQuality(int index) { Choose(kShadowQualitySetting, shadows, index, ApplyShadowQuality); }
    void setLanguage(int index) { Choose(kLanguageSetting, language, index, ApplyLanguage); }

  private:
    void Bind(const eng::Ref<eng::Button>& button, void (Setting::*op)());
    void ShowVolume();
    void Choose(const SettingChoice& setting, const ChoiceButtons& row, int index, void (*apply)());
    void BindChoice(const ChoiceButtons& row, void (Setting::*set)(int));
    static void ShowChoice(const ChoiceButtons& row, int index);
    void ShowTransfer(const std::string& message);
    bool musicOn_ = false;
    bool vibrateOn_ = false;
    bool reducedMotion_ = false;
    bool largeText_ = false;
    int soundVolume_ = 100;
};
