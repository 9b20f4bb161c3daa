#pragma once
// The desktop's vibration motor: the rumble of the connected gamepad. The desktop view installs
// the motor (it owns the SDL gamepad); headless, and in a window without a gamepad that can
// rumble, a rumble does nothing. Main thread only.
#include <cstdint>
#include <functional>

namespace eng {

class GamepadRumble {
  public:
    // Runs the rumble: strength 0..1 for `milliseconds` (0 stops it); false when no gamepad
    // could rumble. A new rumble replaces one still running.
    using Motor = std::function<bool(float strength, uint32_t milliseconds)>;
    // Whether a gamepad that can rumble is connected now.
    using Probe = std::function<bool()>;

    // Null motor and probe uninstall (the view closing).
    static void Install(Motor motor, Probe probe);
    static bool Play(float strength, uint32_t milliseconds);
    static void Stop();
    static bool Available();
};

}  // namespace eng
