/*
 * Answers host calls from a table keyed by object, method name and parameter kinds, and turns
 * vibration requests into gamepad rumble. Single pulses go straight to GamepadRumble. A pattern is
 * kept as state instead: StartPattern sets it, EnterStep begins one step, and Tick moves through
 * the steps as real time passes. An empty pattern_ means that no pattern runs, so a single vibrate
 * and a cancel both clear it first.
 */
#include "engine/host/DesktopDevice.h"

#include <algorithm>

#include "engine/host/AndroidPlayer.h"
#include "engine/host/GamepadRumble.h"
#include "engine/host/HostBridge.h"

namespace eng {
namespace {
// HostValue::Data indices of the parameter kinds.
constexpr size_t kInt = 2, kLong = 3, kString = 4, kLongs = 5;
constexpr size_t kHistory = 256;

bool PlayPulse(DesktopDevice::Pulse p) {
    return GamepadRumble::Play(p.strength, p.milliseconds);
}
}  // namespace

DesktopDevice::DesktopDevice()
    : playerClass_(HostBridge::NewRef()),
      contextClass_(HostBridge::NewRef()),
      feedbackClass_(HostBridge::NewRef()),
      activity_(HostBridge::NewRef()),
      context_(HostBridge::NewRef()),
      vibrator_(HostBridge::NewRef()),
      view_(HostBridge::NewRef()) {
    // Activity and context answer the same two methods, so a caller may go through either. The
    // handlers capture this, which ties them to the address of this device.
    for (HostRef holder : {activity_, context_}) {
        Define(holder, "getSystemService", {kString}, [this](const HostValues& a) {
            // Another service name gives an empty value, but the call still counts as known.
            return a[0].AsString() == "vibrator" ? HostValue::ObjectRef(vibrator_) : HostValue();
        });
        Define(holder, "getApplicationContext", {}, [this](const HostValues&) { return HostValue::ObjectRef(context_); });
    }
    Define(vibrator_, "vibrate", {kLong}, [this](const HostValues& a) {
        pattern_.clear();
        int64_t ms = a[0].AsLong();
        // A negative length must not reach the cast: -1 would become 4294967295 milliseconds.
        if (ms > 0) GamepadRumble::Play(kVibrateStrength, uint32_t(ms));
        return HostValue();
    });
    Define(vibrator_, "vibrate", {kLongs, kInt}, [this](const HostValues& a) {
        // The lookup matched the kinds, so the first argument is sure to hold the array and
        // std::get cannot throw.
        const auto& steps = std::get<std::vector<int64_t>>(a[0].data);
        StartPattern(steps, a[1].AsInt());
        return HostValue();
    });
    Define(vibrator_, "cancel", {}, [this](const HostValues&) {
        pattern_.clear();
        GamepadRumble::Stop();
        return HostValue();
    });
    Define(vibrator_, "hasVibrator", {}, [](const HostValues&) { return HostValue::Bool(GamepadRumble::Available()); });
    Define(view_, "performHapticFeedback", {kInt},
           [](const HostValues&) { return HostValue::Bool(PlayPulse(kViewFeedback)); });
}

void DesktopDevice::Define(HostRef obj, std::string name, std::vector<size_t> kinds, Method fn) {
    methods_[Key{obj, std::move(name), std::move(kinds)}] = std::move(fn);
}

HostRef DesktopDevice::FindClass(const std::string& className) const {
    if (className == android::kPlayerClass) return playerClass_;
    if (className == "android.content.Context") return contextClass_;
    if (className == "android.view.HapticFeedbackConstants") return feedbackClass_;
    return 0;
}

HostValue DesktopDevice::Call(HostRef obj, const std::string& method, const HostValues& args, bool& known) {
    Key key{obj, method, {}};
    // Kinds must match exactly, which is how the two vibrate overloads are told apart; an int
    // passed where a long is defined finds nothing.
    for (const HostValue& a : args) key.kinds.push_back(a.data.index());
    auto it = methods_.find(key);
    known = it != methods_.end();
    if (!known) return {};
    if (calls_.size() >= kHistory) calls_.erase(calls_.begin());
    calls_.push_back(method + "(" + DescribeHostValues(args) + ")");
    return it->second(args);
}

HostValue DesktopDevice::GetStaticField(HostRef cls, const std::string& field, bool& known) const {
    known = true;
    if (cls == playerClass_ && field == android::kCurrentActivityField) return HostValue::ObjectRef(activity_);
    if (cls == contextClass_ && field == "VIBRATOR_SERVICE") return HostValue::String("vibrator");
    if (cls == feedbackClass_ && field == "VIRTUAL_KEY") return HostValue::Int(1);  // Android's value
    known = false;
    return {};
}

HostValue DesktopDevice::GetField(HostRef obj, const std::string& field, bool& known) const {
    known = obj == activity_ && field == android::kPlayerViewField;
    return known ? HostValue::ObjectRef(view_) : HostValue();
}

void DesktopDevice::HapticFeedback(int type) {
    if (type == 1) PlayPulse(kLightImpact);
    if (type == 2) PlayPulse(kMediumImpact);
}

void DesktopDevice::StartPattern(std::vector<int64_t> pattern, int repeat) {
    pattern_ = std::move(pattern);
    // A repeat index outside the pattern means play once: four steps accept 0 to 3. The sign is
    // tested first because -1 cast to size_t would be huge.
    repeat_ = repeat >= 0 && size_t(repeat) < pattern_.size() ? repeat : -1;
    step_ = 0;
    if (!pattern_.empty()) EnterStep();
}

void DesktopDevice::EnterStep() {
    // Negative lengths count as zero, so such a step passes without a rumble.
    stepLeftMs_ = double(std::max<int64_t>(pattern_[step_], 0));
    // Odd steps vibrate: the pattern starts with a pause.
    if (step_ % 2 == 1 && stepLeftMs_ > 0) GamepadRumble::Play(kVibrateStrength, uint32_t(stepLeftMs_));
}

void DesktopDevice::Tick(float dt) {
    if (pattern_.empty()) return;
    stepLeftMs_ -= double(dt) * 1000.0;
    // Several short steps may pass within one frame; a pattern of zero-length steps ends.
    for (size_t guard = 0; stepLeftMs_ <= 0 && !pattern_.empty() && guard < pattern_.size() + 1; ++guard) {
        // Time overshot is charged to the next step, so frame length does not stretch the pattern.
        // With {0, 100, 50}, a first tick of 16 ms leaves -16, enters step 1 with 100 ms and ends
        // with 84 left.
        double carry = stepLeftMs_;
        if (step_ + 1 < pattern_.size()) {
            ++step_;
        } else if (repeat_ >= 0) {
            // Nothing here ends a repeating pattern. With {0, 0} and repeat 0, the guard stops the
            // loop after three passes and gives control back to the frame.
            step_ = size_t(repeat_);
        } else {
            pattern_.clear();
            return;
        }
        EnterStep();
        stepLeftMs_ += carry;
    }
}

}  // namespace eng
