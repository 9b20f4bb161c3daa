/*
 * Runs the settings panel. Awake loads the stored preferences, for the most part through the same
 * setters that taps use, and then attaches the button handlers. A tap flips or steps the current
 * value; the setter stores it, redraws its controls and, where the setting has an apply function,
 * calls that too. A pasted save and a confirmed reset are announced through static events once the
 * panel has closed, so the scene does the actual rebuilding or resetting.
 */
#include "ui/Setting.h"

#include <string>

#include "audio/Music.h"
#include "data/PlayerSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/SaveTransfer.h"

namespace {
void ShowLook(bool on, const eng::Ref<eng::Object>& onGo, const eng::Ref<eng::Object>& offGo) {
    if (onGo) onGo->SetActive(on);
    if (offGo) offGo->SetActive(!on);
}
}  // namespace

// The member pointer is captured by value, so one helper serves the tap methods that take no
// argument; a button left unset is skipped.
void Setting::Bind(const eng::Ref<eng::Button>& button, void (Setting::*op)()) {
    if (eng::Button* b = button.get()) b->onClick.Add(*this, [this, op] { (this->*op)(); });
}

void Setting::Awake() {
    setMusicOn(kMusicSetting.PanelValue());
    setVibrateOn(kVibrateSetting.PanelValue());
    setReducedMotion(kReducedMotionSetting.PanelValue());
    setLargeText(kLargeTextSetting.PanelValue());
    // Read straight into the field rather than through setSoundVolume, so loading neither stores
    // nor applies the volume and only the controls are redrawn.
    soundVolume_ = kSoundVolumeSetting.Get();
    ShowVolume();
    setNumberNotation(kNumberNotationSetting.Get());
    setFrameRate(kFrameRateSetting.Get());
    setShadowQuality(kShadowQualitySetting.Get());
    setLanguage(StartLanguage());
    BindChoice(notation, &Setting::setNumberNotation);
    BindChoice(frameRate, &Setting::setFrameRate);
    BindChoice(shadows, &Setting::setShadowQuality);
    BindChoice(language, &Setting::setLanguage);
    if (resetConfirmgo) resetConfirmgo->SetActive(false);
    Bind(music, &Setting::MusicButtonTapped);
    Bind(Vibrate, &Setting::VibrateButtonTapped);
    Bind(reducedMotion, &Setting::ReducedMotionTapped);
    Bind(largeText, &Setting::LargeTextTapped);
    Bind(closeButton, &Setting::CloseSetting);
    Bind(exportSave, &Setting::ExportSaveTapped);
    Bind(importSave, &Setting::ImportSaveTapped);
    Bind(resetProgress, &Setting::ResetProgressTapped);
    Bind(resetConfirmYes, &Setting::ConfirmResetTapped);
    Bind(resetConfirmNo, &Setting::CancelResetTapped);
    if (eng::Button* b = volumeDown.get()) b->onClick.Add(*this, [this] { VolumeTapped(-1); });
    if (eng::Button* b = volumeUp.get()) b->onClick.Add(*this, [this] { VolumeTapped(1); });
}

void Setting::Start() {
    CloseSetting();
}

void Setting::OpenSetting() {
    if (resetConfirmgo) resetConfirmgo->SetActive(false);  // a fresh look at the panel
    // Clears the outcome of an earlier copy or paste, which would otherwise still be showing when
    // the panel opens again.
    ShowTransfer("");
    object().SetActive(true);
}
void Setting::CloseSetting() {
    object().SetActive(false);
}

void Setting::setMusicOn(bool on) {
    musicOn_ = on;
    kMusicSetting.Store(on);
    ShowLook(on, musicOngo, musicOffgo);
}

void Setting::setVibrateOn(bool on) {
    vibrateOn_ = on;
    kVibrateSetting.Store(on);
    ShowLook(on, VibrateOngo, VibrateOffgo);
}

void Setting::setReducedMotion(bool on) {
    reducedMotion_ = on;
    kReducedMotionSetting.Store(on);
    ShowLook(on, reducedMotionOngo, reducedMotionOffgo);
    ApplyReducedMotion();
}

void Setting::setLargeText(bool on) {
    largeText_ = on;
    kLargeTextSetting.Store(on);
    ShowLook(on, largeTextOngo, largeTextOffgo);
    ApplyLargeText();
}

void Setting::setSoundVolume(int percent) {
    kSoundVolumeSetting.Store(percent);
    // Read back so the field holds what the setting kept, not what was asked for: a request for
    // 120 percent comes back as 100.
    soundVolume_ = kSoundVolumeSetting.Get();
    ShowVolume();
    ApplySoundVolume();
}

void Setting::Choose(const SettingChoice& setting, const ChoiceButtons& row, int index, void (*apply)()) {
    setting.Store(index);
    apply();
    // Marks the stored index, not the requested one, so when an index out of range is refused the
    // row goes on showing the choice in force.
    ShowChoice(row, setting.Get());
}

void Setting::BindChoice(const ChoiceButtons& row, void (Setting::*set)(int)) {
    // The handler copies i, so each button keeps its own index after the loop has moved on.
    for (size_t i = 0; i < row.buttons.size(); ++i)
        if (eng::Button* b = row.buttons[i].get())
            b->onClick.Add(*this, [this, set, i] { (this->*set)(static_cast<int>(i)); });
}

void Setting::ShowChoice(const ChoiceButtons& row, int index) {
    for (size_t i = 0; i < row.chosenLooks.size(); ++i)
        if (eng::Object* look = row.chosenLooks[i].get()) look->SetActive(static_cast<int>(i) == index);
}

void Setting::ShowVolume() {
    if (eng::Image* fill = volumeFill.get()) fill->fillAmount = float(soundVolume_) / 100.0f;
    if (eng::Text* t = volumeText.get()) t->text = std::to_string(soundVolume_) + "%";
    // At either end of the range the button that would step past it stops taking taps.
    if (eng::Button* b = volumeDown.get()) b->interactable = soundVolume_ > kSoundVolumeSetting.min;
    if (eng::Button* b = volumeUp.get()) b->interactable = soundVolume_ < kSoundVolumeSetting.max;
}

void Setting::MusicButtonTapped() {
    setMusicOn(!musicOn_);
    // Playback is switched here and not in setMusicOn, so Awake can load the switch without
    // starting or stopping the music.
    if (musicOn_)
        StartBackgroundMusic();
    else
        StopBackgroundMusic();
}

void Setting::VibrateButtonTapped() {
    setVibrateOn(!vibrateOn_);
}

void Setting::ReducedMotionTapped() {
    setReducedMotion(!reducedMotion_);
}

void Setting::LargeTextTapped() {
    setLargeText(!largeText_);
}

void Setting::VolumeTapped(int steps) {
    // One step down from 60 asks for 60 - 20 = 40; the setter deals with results outside the
    // range.
    setSoundVolume(soundVolume_ + steps * kVolumeStep);
}

void Setting::ShowTransfer(const std::string& message) {
    if (eng::Text* t = transferMessage.get()) t->text = message;
}

void Setting::ExportSaveTapped() {
    ShowTransfer(CopySaveToClipboard().message);
}

void Setting::ImportSaveTapped() {
    SaveTransferOutcome outcome = PasteSaveFromClipboard();
    ShowTransfer(outcome.message);
    // A refused text leaves the panel open, with the reason still on it.
    if (!outcome.ok) return;
    // Closed before the event is raised, because a listener may rebuild the scene this panel
    // belongs to.
    CloseSetting();
    saveImported.Invoke();
}

void Setting::ResetProgressTapped() {
    if (resetConfirmgo) resetConfirmgo->SetActive(true);
}

void Setting::CancelResetTapped() {
    if (resetConfirmgo) resetConfirmgo->SetActive(false);
}

void Setting::ConfirmResetTapped() {
    // Hides the question as well as the panel before the listeners run.
    CancelResetTapped();
    CloseSetting();
    resetConfirmed.Invoke();
}
