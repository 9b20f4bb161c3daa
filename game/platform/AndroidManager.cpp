/*
 * Asks the player view for key-press feedback, keeping the constant and the view handle between
 * calls so that only the first call on a bridge pays for the lookups.
 */
#include "platform/AndroidManager.h"

#include "engine/host/AndroidPlayer.h"
#include "engine/host/HostBridge.h"
#include "platform/AndroidVibration.h"

bool AndroidManager::HapticFeedback() {
    eng::HostBridge& host = eng::HostBridge::Current();
    if (hapticCall.bridge != host.id()) {
        hapticCall = {};
        // Noted before the lookups, so a failed fetch is not repeated on this bridge: playerView
        // stays 0 and later calls return false.
        hapticCall.bridge = host.id();
        eng::HostRef constants = host.FindClass("android.view.HapticFeedbackConstants");
        if (constants) hapticCall.feedbackConstant = host.GetStaticField(constants, "VIRTUAL_KEY").AsInt();
        host.Release(constants);
        if (eng::HostRef activity = AndroidVibration::CurrentActivity())
            hapticCall.playerView = host.GetField(activity, eng::android::kPlayerViewField).AsObject();
    }
    if (!hapticCall.playerView) return false;
    return host.Call(hapticCall.playerView, "performHapticFeedback", {eng::HostValue::Int(hapticCall.feedbackConstant)})
        .AsBool();
}
