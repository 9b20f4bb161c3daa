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

    bool IsOn() const;          // the key holds exactly 1
    bool PanelValue() const;    // the key holds something other than 0, else newPlayer
    void Store(bool on) const;  // 1 or 0, flushed to disk at once
};

// A level kept as a whole number in [min, max].
struct SettingLevel {
    const char* key;
    int newPlayer;  // while the key is absent
    int min, max;

    int Get() const;              // clamped into [min, max]
    void Store(int value) const;  // clamped, flushed to disk at once
};

// One of `count` choices, kept as its index. An absent key, or an index out of range, reads as
// the new player's choice.
struct SettingChoice {
    const char* key;
    int newPlayer;
    int count;

    int Get() const;
    void Store(int index) const;  // an index out of range is not stored; flushed to disk at once
};

inline constexpr SettingSwitch kMusicSetting{"music_On", true};
inline constexpr SettingSwitch kVibrateSetting{"vibrateOn", true};
// Percent of full loudness for every sound but the music (effects, steps, attacks, the bee hum).
inline constexpr SettingLevel kSoundVolumeSetting{"soundVolume", 100, 0, 100};
// How large numbers read: 0 the short view (k, M, B ...), 1 scientific (NumberNotation's order).
inline constexpr SettingChoice kNumberNotationSetting{"numberNotation", 0, 2};
// Frames a second, an index into kFrameRates; the new player's is 60.
inline constexpr int kFrameRates[] = {30, 60};
inline constexpr SettingChoice kFrameRateSetting{"frameRate", 1, 2};
// Shadows off, low (near the camera only, so fewer things are drawn into the shadow map) or high:
// an index into kShadowDistances, metres from the camera.
inline constexpr float kShadowDistances[] = {0.0f, 40.0f, 100.0f};
inline constexpr SettingChoice kShadowQualitySetting{"shadowQuality", 2, 3};

// Puts a stored choice into effect at once.
void ApplyNumberNotation();
void ApplyFrameRate();
void ApplyShadowQuality();
