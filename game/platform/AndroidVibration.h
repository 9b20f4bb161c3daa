#pragma once
// Short vibrations for button presses, through the host bridge's general calls to the device's
// own classes (engine/host/AndroidPlayer.h names the player): the vibrator service of the running
// activity, and the platform's haptic feedback package (HostBridge::HapticFeedback). On the
// desktop the same calls rumble a connected gamepad (engine/host/DesktopDevice.h).
//
// The handles are fetched on the first call that needs them and kept, until another host bridge
// is installed. Nothing here reports a failure: a device without vibrator, or a program without
// host, simply does not vibrate (the bridge logs what it could not reach).
//
// Only VibrateHapticMedium, the button tap, is gated by the player's vibration setting: while
// "vibrateOn" is not exactly 1 (absent included) it makes no call at all.
#include <cstdint>
#include <vector>

#include "engine/host/HostValue.h"

class AndroidVibration {
  public:
    static inline eng::HostRef playerClass = 0;      // the engine's player class
    static inline eng::HostRef currentActivity = 0;  // its static "currentActivity"
    static inline eng::HostRef vibrator = 0;         // currentActivity.getSystemService("vibrator")
    static inline eng::HostRef context = 0;          // currentActivity.getApplicationContext()

    // The button tap: Vibrate(5), then the feedback package's type 2 (a medium impact).
    static void VibrateHapticMedium();
    // Vibrate(5), then the feedback package's type 1; not gated by the setting.
    static void VibrateHaptic();
    static void Vibrate(int64_t milliseconds);
    // Android's pattern: off, on, off, on ... milliseconds; repeat from that index, -1 for once.
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    // The engine's default handheld vibration.
    static void Vibrate();
    static void Cancel();
    // context.getSystemService(Context.VIBRATOR_SERVICE).hasVibrator()
    static bool HasVibrator();

    // The running activity, fetched with the other handles (the view feedback uses it too).
    static eng::HostRef CurrentActivity();

    static constexpr int64_t kTapMilliseconds = 5;

  private:
    // Fetches the four handles when this bridge has not been asked yet.
    static void Init();
    static inline eng::HostRef bridge_ = 0;  // the bridge the handles belong to
};
