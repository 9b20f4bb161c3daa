#include "engine/view/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextFit.h"

namespace eng::view {
namespace {
bool IsWide(uint32_t cp) {
    return cp >= 0x2E80;
}
}  // namespace

std::vector<TextLine> BreakLines(const std::vector<uint32_t>& cps, float maxW, bool wrap,
                                 const std::function<float(uint32_t)>& advance) {
    std::vector<TextLine> lines;
    size_t start = 0;
    float w = 0;
    size_t lastSpace = std::string::npos;
    float widthAtSpace = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        uint32_t cp = cps[i];
        if (cp == '\n') {
            lines.push_back({start, i, w});
            start = i + 1;
            w = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float adv = advance(cp);
        if (wrap && w + adv > maxW && i > start) {
            if (cp == ' ') {  // the space at the break disappears
                lines.push_back({start, i, w});
                start = i + 1;
                w = 0;
                lastSpace = std::string::npos;
                continue;
            }
            if (IsWide(cp) || lastSpace == std::string::npos) {
                lines.push_back({start, i, w});
                start = i;
                w = 0;
            } else {
                lines.push_back({start, lastSpace, widthAtSpace});
                start = lastSpace + 1;
                w = 0;
                for (size_t k = start; k < i; ++k) w += advance(cps[k]);
            }
            lastSpace = std::string::npos;
        }
        if (cp == ' ') {
            lastSpace = i;
            widthAtSpace = w;
        } else if (IsWide(cp)) {
            lastSpace = std::string::npos;  // a wide character is its own break point
        }
        w += adv;
    }
    lines.push_back({start, cps.size(), w});
    return lines;
}

std::vector<uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = uint8_t(s[i]);
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1Fu) : n == 2 ? (c & 0x0Fu) : (c & 0x07u);
        bool bad = n < 0;
        for (int k = 1; k <= n && !bad; ++k) {
            size_t j = i + size_t(k);
            if (j >= s.size() || (uint8_t(s[j]) & 0xC0) != 0x80)
                bad = true;
            else
                cp = (cp << 6) | (uint8_t(s[j]) & 0x3Fu);
        }
        if (bad) {
            out.push_back(0xFFFD);  // a broken sequence shows one replacement mark and moves on
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(n) + 1;
    }
    return out;
}

int RasterSize(float size, float pixelsPerUnit) {
    return std::clamp(int(std::lround(size * pixelsPerUnit)), 4, 200);
}

TextSize SizeText(const Text& t, const std::vector<uint32_t>& cps, vec2 box, float ppu, const FontMetricsAt& font) {
    TextSize out{t.fontSize, RasterSize(t.fontSize, ppu)};
    if (!(t.minFontSize > 0 || TextScale() > 1.0f) || t.fontSize <= 0) return out;
    auto widest = [](const std::vector<TextLine>& ls) {
        float w = 0;
        for (const TextLine& l : ls) w = std::max(w, l.width);
        return w;
    };
    // Laid out with the glyphs of the designed size, scaled: advances grow in proportion to the
    // size, and no other raster size of the font is made while searching.
    const int px0 = out.pixels;
    const float unit0 = t.fontSize / float(px0);
    auto advance0 = [&](uint32_t cp) { return font.advance(cp, px0); };
    auto measure = [&](float s) {
        float k = unit0 * s / t.fontSize;  // canvas units per advance unit at size s
        std::vector<TextLine> ls = BreakLines(cps, box.x / k, t.wrap, advance0);
        float lineH = font.lineHeight(px0);
        return TextExtent{widest(ls) * k, (lineH * t.lineSpacing * float(ls.size() - 1) + lineH) * k};
    };
    float unwrapped = widest(BreakLines(cps, 0, false, advance0)) * unit0;
    float size = DrawnFontSize(t, box, unwrapped, measure);
    int px = RasterSize(size, ppu);
    // Hinted advances and line heights at the new raster size can add up to a little more than
    // scaled ones, and a wrapped text breaks anew: a text that then overflows its box is taken
    // down a raster size at a time until it fits; a grown one no lower than its size without the
    // text scale, one that shrinks to fit no lower than its smallest size.
    const float base = FittedFontSize(t, unwrapped, box.x);
    const float floor = t.minFontSize > 0 ? std::min(t.minFontSize, base) : base;
    auto fitsAt = [&](int p) {
        float u = size / float(p);
        std::vector<TextLine> ls = BreakLines(cps, box.x / u, t.wrap, [&](uint32_t cp) { return font.advance(cp, p); });
        float lineH = font.lineHeight(p);
        float h = (lineH * t.lineSpacing * float(ls.size() - 1) + lineH) * u;
        return widest(ls) * u <= box.x && h <= box.y;
    };
    if (size < base) {
        size = base;
        px = RasterSize(size, ppu);
    }
    while (px > 4 && !fitsAt(px)) {
        float next = float(px - 1) / ppu;
        if (next < floor) break;
        --px;
        size = next;
    }
    return {size, px};
}

}  // namespace eng::view
