/*
 * Reads and writes the player's settings in the preference store and hands the stored values to
 * the engine and the game. Getters replace absent or unusable values without writing back, and the
 * setting types save to disk on each accepted Store. The Apply functions read the store, not an
 * argument, so a new choice must be stored before it is applied.
 */
#include "data/PlayerSettings.h"

#include <algorithm>

#include "balance/GameExtensions.h"
#include "balance/Strings.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextFit.h"

bool SettingSwitch::IsOn() const {
    return eng::Prefs::GetInt(key, 0) == 1;
}

bool SettingSwitch::PanelValue() const {
    return eng::Prefs::GetInt(key, newPlayer ? 1 : 0) != 0;
}

void SettingSwitch::Store(bool on) const {
    eng::Prefs::SetInt(key, on ? 1 : 0);
    eng::Prefs::Save();
}

int SettingLevel::Get() const {
    return std::clamp(eng::Prefs::GetInt(key, newPlayer), min, max);
}

void SettingLevel::Store(int value) const {
    eng::Prefs::SetInt(key, std::clamp(value, min, max));
    eng::Prefs::Save();
}

int SettingChoice::Get() const {
    int index = eng::Prefs::GetInt(key, newPlayer);
    // Falls back instead of clamping: a stored frame rate index of 7 reads as 1, which is 60
    // frames a second.
    return index >= 0 && index < count ? index : newPlayer;
}

void SettingChoice::Store(int index) const {
    if (index < 0 || index >= count) return;
    eng::Prefs::SetInt(key, index);
    eng::Prefs::Save();
}

void ApplyNumberNotation() {
    GameExtensions::SetNotation(static_cast<NumberNotation>(kNumberNotationSetting.Get()));
}

void ApplyFrameRate() {
    // The index needs no check here because Get stays within the setting's count; that count must
    // match the length of kFrameRates.
    eng::Application::targetFrameRate = kFrameRates[kFrameRateSetting.Get()];
}

void ApplyShadowQuality() {
    eng::RenderSettings::shadowDistance = kShadowDistances[kShadowQualitySetting.Get()];
}

void ApplyReducedMotion() {
    eng::Tween::SetReducedMotion(kReducedMotionSetting.IsOn());
}

void ApplyLargeText() {
    eng::SetTextScale(kLargeTextSetting.IsOn() ? kLargeTextScale : 1.0f);
}

int StartLanguage() {
    // The key is tested first because Get returns index 0 for an absent key, which would look like
    // a stored choice of the first language.
    if (eng::Prefs::HasKey(kLanguageSetting.key)) return kLanguageSetting.Get();
    return static_cast<int>(Strings::FromLocale(eng::Application::systemLocale));
}

void ApplyLanguage() {
    Strings::SetLanguage(static_cast<Language>(kLanguageSetting.Get()));
}

int StoredNumber::Get() const {
    return eng::Prefs::GetInt(key, absent);
}

void StoredNumber::Store(int value) const {
    eng::Prefs::SetInt(key, value);
}

bool StoredText::Has() const {
    return eng::Prefs::HasKey(key);
}

std::string StoredText::Get() const {
    return eng::Prefs::GetString(key, absent);
}

void StoredText::Store(const std::string& value) const {
    eng::Prefs::SetString(key, value);
}
