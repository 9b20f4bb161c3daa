/*
 * Both switches change along one path: the setter keeps the value in its field, then StoreSwitch
 * writes it to the preferences and swaps the on and off objects. Loading uses the same setters, so
 * the objects match the stored value from the start.
 */
#include "frame/Setting.h"

#include "engine/core/Prefs.h"
#include "ui/Music.h"

namespace {
// Stores the switch (written and flushed at once) and shows the matching on/off object.
void StoreSwitch(const char* key, bool on, const eng::Ref<eng::Object>& onGo,
                 const eng::Ref<eng::Object>& offGo) {
    eng::Prefs::SetInt(key, on ? 1 : 0);
    eng::Prefs::Save();
    if (onGo) onGo->SetActive(on);
    if (offGo) offGo->SetActive(!on);
}
}  // namespace

void Setting::Awake() {
    // A key not stored yet reads as 1, so both switches begin on.
    setMusicOn(eng::Prefs::GetInt(kMusicKey, 1) != 0);
    setVibrateOn(eng::Prefs::GetInt(kVibrateKey, 1) != 0);
}

void Setting::Start() {
    CloseSetting();
}

void Setting::OpenSetting() {
    object().SetActive(true);
}
void Setting::CloseSetting() {
    object().SetActive(false);
}

void Setting::setMusicOn(bool on) {
    musicOn_ = on;
    StoreSwitch(kMusicKey, on, musicOngo, musicOffgo);
}

void Setting::setVibrateOn(bool on) {
    vibrateOn_ = on;
    StoreSwitch(kVibrateKey, on, VibrateOngo, VibrateOffgo);
}

void Setting::MusicButtonTapped() {
    // Flips first, so the branch below reads the new value.
    setMusicOn(!musicOn_);
    if (musicOn_)
        StartBackgroundMusic();
    else
        StopBackgroundMusic();
}

void Setting::VibrateButtonTapped() {
    setVibrateOn(!vibrateOn_);
}
