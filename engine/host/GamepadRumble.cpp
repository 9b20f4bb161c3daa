/*
 * Forwards rumble requests to one process-wide motor and probe pair, which starts empty, so calls
 * before an install do nothing.
 */
#include "engine/host/GamepadRumble.h"

#include <algorithm>

namespace eng {
namespace {
struct Installed {
    GamepadRumble::Motor motor;
    GamepadRumble::Probe probe;
};
Installed& Slot() {
    static Installed installed;
    return installed;
}
}  // namespace

void GamepadRumble::Install(Motor motor, Probe probe) {
    Slot() = {std::move(motor), std::move(probe)};
}

bool GamepadRumble::Play(float strength, uint32_t milliseconds) {
    // Out-of-range strength is clamped, so 1.5 reaches the motor as 1.0.
    return Slot().motor && Slot().motor(std::clamp(strength, 0.0f, 1.0f), milliseconds);
}

void GamepadRumble::Stop() {
    if (Slot().motor) Slot().motor(0.0f, 0);
}

bool GamepadRumble::Available() {
    return Slot().probe && Slot().probe();
}

}  // namespace eng
