#pragma once
// The player's settings panel: music and vibration switches, the sound volume, the number
// notation, the frame rate, the shadow quality and a reset of the progress behind a confirmation. Everything
// is kept in the preference store under the keys of data/PlayerSettings.h.
//
// What a designer can rely on:
// - The panel must start active in the scene: its creation loads both switches through their
//   setters, so both keys are written (a new player gets both on). At its first frame it hides
//   itself; it is shown only through OpenSetting.
// - Each switch shows exactly one of its two looks (the "on" object or the "off" one).
// - A choice (notation, frame rate, shadows) is a row of buttons, one per option in the order of
//   its SettingChoice; only the chosen one shows its "chosen" look. A tap stores and applies it.
// - The panel binds its own buttons when it is created; any of them may be left out.
// - Resetting takes two taps: ResetProgressTapped shows the confirmation, ConfirmResetTapped
//   closes the panel and raises resetConfirmed (the scene answers it with the progress reset);
//   CancelResetTapped only hides the question.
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
    static inline eng::Event<> resetConfirmed;

    eng::Ref<eng::Button> music;
    eng::Ref<eng::Object> musicOngo, musicOffgo;
    eng::Ref<eng::Button> Vibrate;
    eng::Ref<eng::Object> VibrateOngo, VibrateOffgo;
    eng::Ref<eng::Button> closeButton;
    // The sound volume: two buttons, a bar filled to the volume and its percent text.
    eng::Ref<eng::Button> volumeDown, volumeUp;
    eng::Ref<eng::Image> volumeFill;
    eng::Ref<eng::Text> volumeText;
    // The reset: its button, and the confirmation box with its two answers.
    eng::Ref<eng::Button> resetProgress;
    eng::Ref<eng::Object> resetConfirmgo;
    eng::Ref<eng::Button> resetConfirmYes, resetConfirmNo;
    ChoiceButtons notation, frameRate, shadows;

    void Awake() override;
    void Start() override;

    void OpenSetting();
    void CloseSetting();
    void MusicButtonTapped();
    void VibrateButtonTapped();
    // Changes the volume by `steps` of kVolumeStep, within 0..100 percent.
    void VolumeTapped(int steps);
    void ResetProgressTapped();
    void ConfirmResetTapped();
    void CancelResetTapped();

    bool musicOn() const { return musicOn_; }
    void setMusicOn(bool on);
    bool vibrateOn() const { return vibrateOn_; }
    void setVibrateOn(bool on);
    int soundVolume() const { return soundVolume_; }  // percent
    void setSoundVolume(int percent);
    // Store the choice and put it into effect at once (an index out of range changes nothing).
    void setNumberNotation(int index) {
        Choose(kNumberNotationSetting, notation, index, ApplyNumberNotation);
    }
    void setFrameRate(int index) { Choose(kFrameRateSetting, frameRate, index, ApplyFrameRate); }
    void setShadowQuality(int index) { Choose(kShadowQualitySetting, shadows, index, ApplyShadowQuality); }

  private:
    void Bind(const eng::Ref<eng::Button>& button, void (Setting::*op)());
    void ShowVolume();
    void Choose(const SettingChoice& setting, const ChoiceButtons& row, int index, void (*apply)());
    void BindChoice(const ChoiceButtons& row, void (Setting::*set)(int));
    static void ShowChoice(const ChoiceButtons& row, int index);
    bool musicOn_ = false;
    bool vibrateOn_ = false;
    int soundVolume_ = 100;
};
