#pragma once
// The desktop's stand-in for the device classes that the game's haptics reach through the host
// bridge's general calls: the engine's player class with its running activity, the activity's
// vibrator service and view, and the Android constants the game reads ("VIBRATOR_SERVICE" of
// android.content.Context, "VIRTUAL_KEY" of android.view.HapticFeedbackConstants). The desktop
// host answers these names through it (DesktopHost.h).
//
// What a vibration becomes: the connected gamepad's rumble (GamepadRumble.h), nothing without
// one. vibrate(ms) rumbles for ms; a pattern (off, on, off, on ... milliseconds, repeating from
// the index given, -1 for once) rumbles in its "on" steps as the frames pass; cancel() ends both.
// The view's haptic feedback and the feedback package's impacts are short rumbles: a light one
// for the view and type 1, a firmer one for type 2. hasVibrator() is whether a gamepad that can
// rumble is connected.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/host/HostValue.h"

namespace eng {

class DesktopDevice {
  public:
    struct Pulse {
        float strength;
        uint32_t milliseconds;
    };
    static constexpr float kVibrateStrength = 0.6f;
    static constexpr Pulse kViewFeedback{0.35f, 40};
    static constexpr Pulse kLightImpact{0.3f, 40};   // feedback type 1
    static constexpr Pulse kMediumImpact{0.55f, 60};  // feedback type 2

    DesktopDevice();

    // 0 for a class it does not play.
    HostRef FindClass(const std::string& className) const;
    // Nothing for a member it does not play (false `known`, so the host can log it).
    HostValue Call(HostRef obj, const std::string& method, const HostValues& args, bool& known);
    HostValue GetStaticField(HostRef cls, const std::string& field, bool& known) const;
    HostValue GetField(HostRef obj, const std::string& field, bool& known) const;
    void HapticFeedback(int type);
    // Plays a running pattern on (unscaled, real) time.
    void Tick(float unscaledDeltaTime);

    // The calls received, as "vibrate(5L)"; the last 256.
    const std::vector<std::string>& calls() const { return calls_; }
    bool patternRunning() const { return !pattern_.empty(); }

  private:
    using Method = std::function<HostValue(const HostValues&)>;
    // A method by object, name and the kinds of its parameters (HostValue::Data indices).
    struct Key {
        HostRef obj;
        std::string name;
        std::vector<size_t> kinds;
        bool operator<(const Key& o) const {
            return std::tie(obj, name, kinds) < std::tie(o.obj, o.name, o.kinds);
        }
    };
    void Define(HostRef obj, std::string name, std::vector<size_t> kinds, Method fn);
    void StartPattern(std::vector<int64_t> pattern, int repeat);
    void EnterStep();

    HostRef playerClass_, contextClass_, feedbackClass_;
    HostRef activity_, context_, vibrator_, view_;
    std::map<Key, Method> methods_;
    std::vector<std::string> calls_;
    // The running pattern: its steps, where a repeat restarts, the step and the time left in it.
    std::vector<int64_t> pattern_;
    int repeat_ = -1;
    size_t step_ = 0;
    double stepLeftMs_ = 0;
};

}  // namespace eng
