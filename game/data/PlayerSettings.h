#pragma once
// The preference store's keys: the one definition of each key and of what an absent key means,
// for the player's settings and for what the game keeps there for itself (the end of this file).
//
// A new installation has none of these keys. The settings panel writes the new player's values
// when it is created, and the game scene creates it before any manager runs, so the music plays
// and buttons vibrate from the very first start.
//
// Switches are stored as 1 (on) or 0 (off). Whoever acts on a switch (the background music, the
// button vibration) acts only on a stored 1: an absent key, or any other value, counts as off.
// The panel shows a stored value other than 0 as on, and an absent key as the new player's value.
#include <string>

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
// Calm motion: shakes and bounces toned down for players bothered by them; off for a new player.
inline constexpr SettingSwitch kReducedMotionSetting{"reducedMotion", false};
// Larger text: every interface text drawn this many times its size where its box has room
// (engine/ui/TextFit.h); off for a new player.
inline constexpr SettingSwitch kLargeTextSetting{"largeText", false};
inline constexpr float kLargeTextScale = 1.25f;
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

// The language of every text the player reads, in Language's order (balance/Strings.h). A new
// player gets the system's language (StartLanguage), which is then stored.
inline constexpr SettingChoice kLanguageSetting{"language", 0, 2};
int StartLanguage();

// Puts a stored choice into effect at once.
void ApplyNumberNotation();
void ApplyFrameRate();
void ApplyShadowQuality();
void ApplyReducedMotion();
void ApplyLargeText();
void ApplyLanguage();

// What the game keeps in the preference store for itself, outside the progress record. A number
// or text read while its key is absent reads as `absent`; storing does not flush to disk (the
// store is saved with the record and on quitting).
struct StoredNumber {
    const char* key;
    int absent;

    int Get() const;
    void Store(int value) const;
};
struct StoredText {
    const char* key;
    const char* absent;

    bool Has() const;
    std::string Get() const;
    void Store(const std::string& value) const;
};

// 1 after the first honey ever collected (its report goes out once).
inline constexpr StoredNumber kHaveCollectedHoney{"haveCollectedHoney", 0};
// The grade of the honey that came into the bag last: the bag's colour.
inline constexpr StoredNumber kFinalCurrencyLevel{"finalCurrencyLevel", 0};
// 1 once the player has received a booster of the kind (its HUD section shows from then on).
inline constexpr StoredNumber kSpeedBoosterPicked{"HavePickSpeed", 0};
inline constexpr StoredNumber kPowerBoosterPicked{"HavePickdamage", 0};
// The next gold milestone to report, as text ("100", "1000", ...).
inline constexpr StoredText kGoldMilestone{"GoldChanged", "100"};
// The local day of the daily play-time count, and the count in seconds.
inline constexpr StoredText kPlayTimeDay{"RRRecordDate", ""};
inline constexpr StoredNumber kPlayTimeCount{"playTimeCount", 0};
inline constexpr StoredText kUserId{"UserId", ""};  // made once from the device and the time
