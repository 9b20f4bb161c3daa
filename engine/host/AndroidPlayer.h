#pragma once
// The engine's player on Android: the activity class that runs the game's library, and the
// members of it that game code reaches through the host bridge's general calls. The desktop's
// stand-in device (DesktopDevice.h) plays the same names.
namespace eng::android {

// The player class; its static field holds the running activity.
inline constexpr const char* kPlayerClass = "com.meadowhive.engine.Player";
inline constexpr const char* kCurrentActivityField = "currentActivity";
// The activity's public field holding the view the game draws into.
inline constexpr const char* kPlayerViewField = "playerView";
// The engine's default handheld vibration: one pulse of this many milliseconds.
inline constexpr long long kHandheldVibrationMilliseconds = 400;

}  // namespace eng::android
