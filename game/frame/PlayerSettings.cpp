/*
 * Reads and writes switches and levels through the preference store, applying each setting's
 * defaults and limits.
 */
#include "frame/PlayerSettings.h"

#include <algorithm>

#include "engine/core/Prefs.h"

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
    // A stored 250 with limits 0 to 100 reads as 100; the stored value stays.
    return std::clamp(eng::Prefs::GetInt(key, newPlayer), min, max);
}

void SettingLevel::Store(int value) const {
    eng::Prefs::SetInt(key, std::clamp(value, min, max));
    eng::Prefs::Save();
}
