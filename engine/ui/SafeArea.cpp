/*
 * Derives the banner strip's height from the screen size and density, then cuts it off the bottom
 * in pixels or canvas units.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"

namespace eng {

float SafeArea::DpPixels() {
    if (density > 0) return density;
    return float(std::max(1, std::min(Screen::width, Screen::height))) / 360.0f;
}

float SafeArea::BannerPixels() {
    // Never more than a fifth of the screen, whatever density a platform reports.
    return std::min(kBannerDp * DpPixels(), float(Screen::height) * 0.2f);
}

Rect SafeArea::ScreenPixels() {
    return {0, 0, float(Screen::width), std::max(0.0f, float(Screen::height) - BannerPixels())};
}

Rect SafeArea::InCanvas(const Canvas& canvas) {
    Rect whole = canvas.rect();
    float strip = BannerPixels() / canvas.scaleFactor();
    // Canvas y points up, so the bottom edge rises: 150 pixels at scale 1.5 lift it by 100 units.
    return {whole.x, whole.y + strip, whole.width, std::max(0.0f, whole.height - strip)};
}

}  // namespace eng
