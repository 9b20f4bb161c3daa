#pragma once
// The part of the screen that the game's interface and camera may use, and the sizes that follow
// the screen's density.
//
// The host keeps a strip along the bottom edge for its banner advertisement for the whole run,
// shown or not, so that nothing on screen jumps when a banner comes or goes; the rest is the
// game's. The strip is 50 density-independent pixels high (the standard phone banner). Without a
// density from the platform (the desktop) a density-independent pixel is the screen's shorter
// side / 360, which is what a phone reports: 720x1280 gives 2 pixels, 1080x2400 gives 3.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;

class SafeArea {
  public:
    static constexpr float kBannerDp = 50.0f;
    // Pixels per density-independent pixel; a platform that knows its density sets `density`.
    static inline float density = 0.0f;
    static float DpPixels();
    // Height of the banner strip in screen pixels.
    static float BannerPixels();
    // The game's area in screen pixels, origin top-left, y down.
    static Rect ScreenPixels();
    // The game's area in the units of a screen canvas (the canvas's own coordinates, y up, as
    // Canvas::rect() gives the whole screen).
    static Rect InCanvas(const Canvas& canvas);
};

}  // namespace eng
