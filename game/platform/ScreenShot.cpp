/*
 * On a space key press in debug mode, requests a screenshot under a time-derived name and counts
 * the request.
 */
#include "platform/ScreenShot.h"

#include <cstdint>

#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Input.h"
#include "engine/render/ScreenCapture.h"

std::string ScreenShot::FileName() {
    auto ticks = static_cast<uint64_t>(eng::Clock::UtcNow().ticks);
    // A tick count of 0x0000000100000003 gives 3 XOR 1 = 2, hence "screenshot2.png"; a set top bit
    // makes the number negative.
    auto n = static_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
    return "screenshot" + std::to_string(n) + ".png";
}

void ScreenShot::Update() {
    if (!Record().debugMode || !eng::Input::GetKeyDown(eng::Key::Space)) return;
    eng::ScreenCapture::CaptureScreenshot(eng::DataFolder::Path() + "/" + FileName(), multiply);
    ++shotCount;
}
