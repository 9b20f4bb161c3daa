#pragma once
// Line breaking of interface texts, apart from any font so that it can be tested on its own.
// Hard breaks at '\n'; with wrapping, a line that would pass the width breaks at its last space
// (the space is dropped) or right before a wide (CJK) character; a single word longer than the
// width breaks where it overflows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Text;
}

namespace eng::view {

struct TextLine {
    size_t begin = 0, end = 0;  // code point range [begin, end)
    float width = 0;            // sum of advances in the range
};

std::vector<TextLine> BreakLines(const std::vector<uint32_t>& codepoints, float maxWidth, bool wrap,
                                 const std::function<float(uint32_t)>& advance);

// A font's metrics at a raster size in pixels, as sizing a text needs them.
struct FontMetricsAt {
    std::function<float(uint32_t codepoint, int pixelSize)> advance;
    std::function<float(int pixelSize)> lineHeight;
};

// The size a text is drawn at (canvas units) and the font's raster size for it (pixels).
struct TextSize {
    float size = 0;
    int pixels = 0;
};

// The raster size of `size` canvas units at `pixelsPerUnit`, within the font cache's range.
int RasterSize(float size, float pixelsPerUnit);

// How `t` showing `codepoints` is sized in a box of `box` canvas units (engine/ui/TextFit.h): shrunk
// to fit where it may, grown by the text scale where the box has room, and a grown text that
// overflows at its real raster size taken down one raster size at a time until its lines fit.
TextSize SizeText(const Text& t, const std::vector<uint32_t>& codepoints, vec2 box, float pixelsPerUnit,
                  const FontMetricsAt& font);

// UTF-8 to code points; a broken sequence reads as one U+FFFD and decoding goes on.
std::vector<uint32_t> DecodeUtf8(const std::string& s);

}  // namespace eng::view
