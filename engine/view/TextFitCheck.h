#pragma once
// Whether a text fits its box as the window draws it, without a window: the shipped font read by
// FreeType alone (no GL), sized by eng::view::SizeText at the real raster size (whole pixels, the
// shrinking of engine/ui/TextFit, the larger-text growth) and laid out by the view's line
// breaking, with its ink measured against the box. The screen check and the fit tests use it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Text;
}

namespace eng::view {

class FontReader {
  public:
    // The font the view draws with (ViewOptions().fontPath) when `path` is empty.
    explicit FontReader(const std::string& path = {});
    ~FontReader();
    FontReader(const FontReader&) = delete;
    FontReader& operator=(const FontReader&) = delete;
    bool loaded() const;
    const std::string& path() const { return path_; }

    struct Letter {
        float advance = 0, top = 0, bottom = 0;  // pixels; its ink above the baseline
    };
    Letter Get(uint32_t codepoint, int pixelSize);
    float Kerning(uint32_t left, uint32_t right, int pixelSize);
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);

  private:
    struct Face;
    std::unique_ptr<Face> face_;
    std::string path_;
};

// Pixels per canvas unit where the text is seen, as the view works it out.
float PixelsPerUnit(const Text& t);

// How a text comes out in a box: the size it is drawn at, its widest line and how far its ink
// reaches above the box's top and below its bottom (canvas units).
struct MeasuredText {
    float size = 0, width = 0, overTop = 0, underBottom = 0;
};
MeasuredText MeasureText(FontReader& font, const Text& t, const std::string& text, vec2 box);

// Empty when `text` fits `t`'s box (half a canvas unit of slack), else how it does not: "runs 212
// wide at size 24 in a box of 180x40".
std::string TextFitFault(FontReader& font, const Text& t, const std::string& text);

}  // namespace eng::view
