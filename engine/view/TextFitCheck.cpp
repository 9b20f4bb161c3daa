/*
 * Measures a text's ink with FreeType and reports in words when it overflows its rectangle.
 * TextFitFault takes the box from the text's RectTransform and hands it to MeasureText, which gets
 * the pixel scale, sizes the text, breaks it into lines and walks their letters. FontReader
 * supplies the metrics and caches letters, while its face holds one current pixel size that each
 * query sets first. The font must have loaded before anything is measured, because the metric
 * calls use the face unchecked.
 */
#include "engine/view/TextFitCheck.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/TextLayout.h"
#include "engine/view/View.h"

namespace eng::view {

// Letters are kept per (code point, size): a check of a whole screen asks for the same few
// hundred again and again.
struct FontReader::Face {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    int size = 0;
    std::unordered_map<uint64_t, Letter> letters;

    const FT_Size_Metrics& Size(int px) {
        if (px != size) {
            FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
            size = px;
        }
        return face->size->metrics;
    }
    ~Face() {
        // The face goes first, since closing the library also destroys the faces still open in it.
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

FontReader::FontReader(const std::string& path)
    : face_(std::make_unique<Face>()), path_(path.empty() ? ViewOptions().fontPath : path) {
    if (FT_Init_FreeType(&face_->lib) != 0) return;
    if (FT_New_Face(face_->lib, path_.c_str(), 0, &face_->face) != 0) face_->face = nullptr;
}

FontReader::~FontReader() = default;

bool FontReader::loaded() const {
    return face_->face != nullptr;
}

FontReader::Letter FontReader::Get(uint32_t cp, int px) {
    // Size fills the low 16 bits: 'A' (0x41) at 24 pixels gives 0x410018.
    uint64_t key = (uint64_t(cp) << 16) | uint64_t(px & 0xffff);
    if (auto it = face_->letters.find(key); it != face_->letters.end()) return it->second;
    Letter l;
    face_->Size(px);
    if (FT_Load_Char(face_->face, cp, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot g = face_->face->glyph;
        // Advances come in 1/64 pixel, so 832 is 13 pixels. A bitmap_top of 10 with 12 rows gives
        // a bottom of -2, a descender. A letter that fails to load stays all zero and is cached
        // like that.
        l = {float(g->advance.x) / 64, float(g->bitmap_top), float(g->bitmap_top) - float(g->bitmap.rows)};
    }
    face_->letters.emplace(key, l);
    return l;
}

float FontReader::Kerning(uint32_t left, uint32_t right, int px) {
    if (!FT_HAS_KERNING(face_->face)) return 0;
    face_->Size(px);
    FT_Vector k;
    FT_Get_Kerning(face_->face, FT_Get_Char_Index(face_->face, left), FT_Get_Char_Index(face_->face, right),
                   FT_KERNING_DEFAULT, &k);
    return float(k.x) / 64;
}

float FontReader::LineHeight(int px) {
    return face_->Size(px).height / 64.0f;
}

float FontReader::Ascender(int px) {
    return face_->Size(px).ascender / 64.0f;
}

// As the view's canvas pass (engine/view/UiRenderer.cpp, DrawCanvas).
float PixelsPerUnit(const Text& t) {
    Canvas* canvas = t.canvas();
    if (!canvas) return 1;
    if (canvas->renderMode != RenderMode::WorldSpace) return canvas->scaleFactor();
    mat4 cw = canvas->canvasToWorldMatrix();
    Camera* cam = canvas->eventCamera();
    if (!cam) return canvas->scaleFactor();
    // The minimum distance keeps the scale finite when the camera sits on the canvas. At 10 units
    // away, a canvas scale of 0.01, a height of 1080 and a 60 degree view give about 0.94 pixels
    // per unit.
    float dist = std::max(glm::length(vec3(cw[3]) - cam->transform().position()), 0.5f);
    return glm::length(vec3(cw[0])) * float(Screen::height) /
           (2.0f * std::tan(glm::radians(cam->fieldOfView) / 2) * dist);
}

// Sized as the view sizes it (SizeText) and laid out as the view draws it (UiRenderer, TextQuads).
MeasuredText MeasureText(FontReader& font, const Text& t, const std::string& text, vec2 box) {
    const float ppu = PixelsPerUnit(t);
    const std::vector<uint32_t> cps = DecodeUtf8(text);
    FontMetricsAt metrics{[&](uint32_t cp, int px) { return font.Get(cp, px).advance; },
                          [&](int px) { return font.LineHeight(px); }};
    auto [size, px] = SizeText(t, cps, box, ppu, metrics);
    // Canvas units per raster pixel: size 24 drawn at 36 pixels gives 0.667.
    const float unit = size / float(px);
    // The init capture of px is needed because C++17 lambdas cannot capture a structured binding.
    const auto lines =
        BreakLines(cps, box.x / unit, t.wrap, [&font, px = px](uint32_t cp) { return font.Get(cp, px).advance; });
    MeasuredText m{size, 0, 0, 0};
    float lineH = font.LineHeight(px) * t.lineSpacing;
    // BreakLines returns at least one line even for an empty text, so the subtraction cannot wrap.
    // Line spacing applies between lines, not after the last.
    float total = lineH * float(lines.size() - 1) + font.LineHeight(px);
    int row = int(t.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    // Heights count up from the box's bottom. A block 30 high centred in a box of 40 has its top
    // at 20 + 15 = 35.
    float blockTop = row == 0 ? box.y : row == 1 ? box.y / 2 + total * unit / 2 : total * unit;
    // Reversed limits mark that no ink was seen; a text of spaces leaves them so and reports no
    // overflow.
    float top = -1e9f, bottom = 1e9f;
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& l = lines[li];
        float w = l.width;  // with the kerning the view adds between the letters of a line
        for (size_t i = l.begin + 1; i < l.end; ++i) w += font.Kerning(cps[i - 1], cps[i], px);
        m.width = std::max(m.width, w * unit);
        float baseline = blockTop - (font.Ascender(px) + lineH * float(li)) * unit;
        for (size_t i = l.begin; i < l.end; ++i) {
            FontReader::Letter g = font.Get(cps[i], px);
            if (g.top == g.bottom) continue;  // a space
            top = std::max(top, baseline + g.top * unit);
            bottom = std::min(bottom, baseline + g.bottom * unit);
        }
    }
    if (top > bottom) {
        // Negative values mean room to spare. In a box 40 high, ink from -3 to 42 gives 2 over the
        // top and 3 under the bottom.
        m.overTop = top - box.y;
        m.underBottom = -bottom;
    }
    return m;
}

std::string TextFitFault(FontReader& font, const Text& t, const std::string& text) {
    const RectTransform* r = t.rectTransform();
    if (!r) return {};
    vec2 box = r->rect().size();
    MeasuredText m = MeasureText(font, t, text, box);
    const float slack = 0.5f;
    std::ostringstream why;
    // Width is judged first, so a text too wide and too tall is reported only as too wide.
    if (m.width > box.x + slack)
        why << "\"" << text << "\" runs " << m.width << " wide"
            << (t.minFontSize > 0 ? " even at its smallest size " : " at size ") << m.size;
    else if (m.overTop > slack || m.underBottom > slack)
        why << "\"" << text << "\" reaches " << std::max(m.overTop, m.underBottom)
            << (m.overTop > m.underBottom ? " over its top" : " under its bottom") << " at size " << m.size;
    else
        return {};
    why << " in a box of " << box.x << "x" << box.y;
    return why.str();
}

}  // namespace eng::view
