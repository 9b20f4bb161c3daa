#pragma once
// The system's key-press haptic feedback of the engine's player view (performHapticFeedback with
// android.view.HapticFeedbackConstants.VIRTUAL_KEY), through the host bridge's general calls.
// No game operation calls it; it completes the haptics next to AndroidVibration.
#include "engine/host/HostValue.h"

// Made on the first HapticFeedback, again after another host bridge was installed.
struct HapticCall {
    int32_t feedbackConstant = 0;  // HapticFeedbackConstants.VIRTUAL_KEY
    eng::HostRef playerView = 0;   // the current activity's player view
    eng::HostRef bridge = 0;       // the bridge the view handle belongs to
};

class AndroidManager {
  public:
    static inline HapticCall hapticCall;

    // playerView.performHapticFeedback(feedbackConstant): whether the view performed it.
    static bool HapticFeedback();
};
