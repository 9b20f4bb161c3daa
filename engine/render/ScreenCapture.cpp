/*
 * Holds screenshot requests in one queue until the view takes them.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {
namespace {
std::vector<ScreenshotRequest>& Pending() {
    static std::vector<ScreenshotRequest> list;
    // The static initialiser registers the hook once, on first use, so a world reset drops waiting
    // requests.
    static bool hooked = (World::AddResetHook([] { list.clear(); }), true);
    (void)hooked;
    return list;
}
}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    Pending().push_back({path, std::clamp(superSize, 1, 8)});
}

int ScreenCapture::pendingCount() {
    return int(Pending().size());
}

std::vector<ScreenshotRequest> ScreenCapture::TakeRequests() {
    std::vector<ScreenshotRequest> out;
    // Swapping empties the queue, so each request is handed out once.
    out.swap(Pending());
    return out;
}

}  // namespace eng
