#include "engine/ui/TextFit.h"

#include <algorithm>

namespace eng {

namespace {
float textScale = 1.0f;
// Sizes are searched to within this share of the scale's reach; finer steps would only make more
// raster sizes of the font.
constexpr int kSearchSteps = 6;
// A grown text keeps a little room to its box's edges: hinting at the larger raster size, kerning
// and letters reaching below the line add a few percent that the scaled layout does not see. (A
// wrapped text's lines break at the box's width, so only its height keeps the room.)
constexpr float kGrowRoom = 0.92f;
}  // namespace

void SetTextScale(float scale) {
    textScale = std::clamp(scale, 1.0f, kMaxTextScale);
}

float TextScale() {
    return textScale;
}

float FittedFontSize(const Text& t, float widestLineAtFontSize, float boxWidth) {
    if (t.minFontSize <= 0 || t.minFontSize >= t.fontSize) return t.fontSize;
    if (widestLineAtFontSize <= boxWidth || widestLineAtFontSize <= 0) return t.fontSize;
    // Advances grow in proportion to the size, so one division finds the fitting size.
    return std::max(t.minFontSize, t.fontSize * boxWidth / widestLineAtFontSize);
}

float DrawnFontSize(const Text& t, vec2 box, float widestLineAtFontSize, const MeasureText& measure) {
    if (t.fontSize <= 0) return t.fontSize;
    float base = FittedFontSize(t, widestLineAtFontSize, box.x);
    if (textScale <= 1.0f) return base;
    auto fits = [&](float size) {
        TextExtent e = measure(size);
        return e.width <= (t.wrap ? 1.0f : kGrowRoom) * box.x && e.height <= kGrowRoom * box.y;
    };
    float wanted = t.fontSize * textScale;
    if (fits(wanted)) return wanted;
    if (!fits(base)) return base;
    // The largest size in between that fits: with wrapping, lines break anew at each size, so the
    // fit is searched rather than worked out.
    float lo = base, hi = wanted;
    for (int i = 0; i < kSearchSteps; ++i) {
        float mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace eng
