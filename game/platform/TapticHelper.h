#pragma once
// A one-line entry to the view's key-press haptic feedback (AndroidManager); the result is
// dropped.
#include "platform/AndroidManager.h"

struct TapticHelper {
    static void TapticCall() { AndroidManager::HapticFeedback(); }
};
