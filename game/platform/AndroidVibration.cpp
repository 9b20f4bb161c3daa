/*
 * Drives the device vibrator through handles fetched once per host bridge. The operations call
 * Init first, directly or through another method, and do nothing when the handle they need is 0.
 * The two haptic taps combine a short vibration with the bridge's own feedback, and only the
 * medium one asks the player's setting.
 */
#include "platform/AndroidVibration.h"

#include "data/PlayerSettings.h"
#include "engine/host/AndroidPlayer.h"
#include "engine/host/HostBridge.h"

void AndroidVibration::Init() {
    eng::HostBridge& host = eng::HostBridge::Current();
    // Makes Init cheap enough to call before every use: after the first call on a bridge it
    // returns here.
    if (bridge_ == host.id()) return;
    // Handles of an earlier bridge are gone with it; a failed fetch is not retried on this one.
    bridge_ = host.id();
    playerClass = host.FindClass(eng::android::kPlayerClass);
    // Each handle depends on the one before it: without the player class there is no activity, and
    // without the activity neither vibrator nor context, so all of them end up 0.
    currentActivity =
        playerClass ? host.GetStaticField(playerClass, eng::android::kCurrentActivityField).AsObject() : 0;
    vibrator =
        currentActivity
            ? host.Call(currentActivity, "getSystemService", {eng::HostValue::String("vibrator")}).AsObject()
            : 0;
    context = currentActivity ? host.Call(currentActivity, "getApplicationContext", {}).AsObject() : 0;
}

eng::HostRef AndroidVibration::CurrentActivity() {
    Init();
    return currentActivity;
}

void AndroidVibration::VibrateHapticMedium() {
    // Checked before anything else, so with the setting off not even the handles are fetched.
    if (!kVibrateSetting.IsOn()) return;
    Vibrate(kTapMilliseconds);
    eng::HostBridge::Current().HapticFeedback(2);
}

void AndroidVibration::VibrateHaptic() {
    Vibrate(kTapMilliseconds);
    eng::HostBridge::Current().HapticFeedback(1);
}

void AndroidVibration::Vibrate(int64_t milliseconds) {
    Init();
    if (vibrator) eng::HostBridge::Current().Call(vibrator, "vibrate", {eng::HostValue::Long(milliseconds)});
}

void AndroidVibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    Init();
    if (vibrator)
        eng::HostBridge::Current().Call(vibrator, "vibrate",
                                        {eng::HostValue::Longs(pattern), eng::HostValue::Int(repeat)});
}

void AndroidVibration::Vibrate() {
    // Goes through the overload for a single duration, so the player's setting is not consulted.
    Vibrate(eng::android::kHandheldVibrationMilliseconds);
}

void AndroidVibration::Cancel() {
    Init();
    if (vibrator) eng::HostBridge::Current().Call(vibrator, "cancel", {});
}

bool AndroidVibration::HasVibrator() {
    Init();
    if (!context) return false;
    eng::HostBridge& host = eng::HostBridge::Current();
    eng::HostRef contextClass = host.FindClass("android.content.Context");
    // The service name is read from the platform's constant; if the class or the field gives no
    // text, the answer is false.
    std::optional<std::string> service =
        contextClass ? host.GetStaticField(contextClass, "VIBRATOR_SERVICE").AsString() : std::nullopt;
    host.Release(contextClass);
    if (!service) return false;
    eng::HostRef found = host.Call(context, "getSystemService", {eng::HostValue::String(service)}).AsObject();
    bool has = found && host.Call(found, "hasVibrator", {}).AsBool();
    // This handle was fetched for the question alone and is given back; the shared vibrator handle
    // is not touched.
    host.Release(found);
    return has;
}
