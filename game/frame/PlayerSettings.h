#pragma once
// The player's settings as the preference store keeps them: the one definition of each key and
// of what an absent key means.
//
// A new installation has none of these keys. The settings panel writes the new player's values
// when it is created, and the game scene creates it before any manager runs, so the music plays
// and buttons vibrate from the very first start.
//
// Switches are stored as 1 (on) or 0 (off). Whoever acts on a switch (the background music, the
// button vibration) acts only on a stored 1: an absent key, or any other value, counts as off.
// The panel shows a stored value other than 0 as on, and an absent key as the new player's value.
struct SettingSwitch {
    const char* key;
    bool newPlayer;  // what the panel shows, and then stores, while the key is absent

    bool IsOn() const;        // the key holds exactly 1
    bool PanelValue() const;  // the key holds something other than 0, else newPlayer
    void Store(bool on) const;  // 1 or 0, flushed to disk at once
};

// A level kept as a whole number in [min, max].
struct SettingLevel {
    const char* key;
    int newPlayer;  // while the key is absent
    int min, max;

    int Get() const;  // clamped into [min, max]
    void Store(int value) const;  // clamped, flushed to disk at once
};

inline constexpr SettingSwitch kMusicSetting{"music_On", true};
inline constexpr SettingSwitch kVibrateSetting{"vibrateOn", true};
// Percent of full loudness for every sound but the music (effects, steps, attacks, the bee hum).
inline constexpr SettingLevel kSoundVolumeSetting{"soundVolume", 100, 0, 100};
