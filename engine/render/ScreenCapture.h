#pragma once
// Screenshots requested by the game (the developer key) and written by the view at the end of the
// next drawn frame. Headless there is no view: requests wait and pendingCount() tells how many.
#include <string>
#include <vector>

namespace eng {

struct ScreenshotRequest {
    std::string path;   // PNG file
    int superSize = 1;  // multiple of the screen resolution
};

class ScreenCapture {
  public:
    static void CaptureScreenshot(const std::string& path, int superSize = 1);
    static int pendingCount();
    // The view takes the requests it is about to fulfil.
    static std::vector<ScreenshotRequest> TakeRequests();
};

}  // namespace eng
