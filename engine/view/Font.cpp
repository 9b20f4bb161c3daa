/*
 * Rasterises characters on demand and packs them into the atlas in rows. Get looks a glyph up by
 * character and size, and on a miss renders it, finds it a place and uploads it. When no row is
 * left, Reset empties the glyph map and the atlas together. The metric methods share one face with
 * Get, so each sets its size first. Until a face is loaded, they all return fallbacks.
 */
#include "engine/view/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng::view {

Font::~Font() {
    // The face goes before its library, because closing the library also frees the faces still
    // open in it.
    if (face_) FT_Done_Face(face_);
    if (lib_) FT_Done_FreeType(lib_);
    if (atlas_) glDeleteTextures(1, &atlas_);
}

bool Font::Load(const std::string& path, int faceIndex) {
    if (!std::filesystem::exists(path)) {
        Log::Error(
            "font file " + path +
            " is missing: texts will not show (install the fonts-wqy-microhei package, see scripts/setup)");
        return false;
    }
    if (!lib_ && FT_Init_FreeType(&lib_) != 0) {
        Log::Error("FreeType could not start: texts will not show");
        return false;
    }
    if (FT_New_Face(lib_, path.c_str(), faceIndex, &face_) != 0) {
        Log::Error("font file " + path + " could not be read (face " + std::to_string(faceIndex) +
                   "): texts will not show");
        face_ = nullptr;
        return false;
    }
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    ClearAtlas();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    PaintWhitePatch();
    return true;
}

void Font::SetSize(int px) {
    if (px == currentSize_) return;
    // Zero for the width means the same as the height.
    FT_Set_Pixel_Sizes(face_, 0, FT_UInt(px));
    currentSize_ = px;
}

void Font::PaintWhitePatch() {
    const std::vector<uint8_t> white(16, 255);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RED, GL_UNSIGNED_BYTE, white.data());
}

// Blank, so that the filter at a glyph's edge reads no neighbour of an earlier generation. Written
// a band of rows at a time: a blank copy of the whole atlas would be its size again in memory.
void Font::ClearAtlas() {
    constexpr int kBandRows = 32;
    const std::vector<uint8_t> zero(size_t(atlasSize_) * kBandRows, 0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = 0; y < atlasSize_; y += kBandRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, atlasSize_, std::min(kBandRows, atlasSize_ - y), GL_RED,
                        GL_UNSIGNED_BYTE, zero.data());
}

void Font::Reset() {
    glyphs_.clear();
    // The pen starts right of the 4x4 white patch, and a row height of 4 keeps the next row below
    // it: 1 + 4 + 1 puts that row at y = 6.
    penX_ = 5;
    penY_ = 1;
    rowH_ = 4;
    ++generation_;
    // Blanking wipes the white patch too, so the patch is painted again afterwards.
    ClearAtlas();
    PaintWhitePatch();
}

const Glyph& Font::Get(uint32_t cp, int px) {
    static const Glyph empty;
    if (!face_) return empty;
    px = std::clamp(px, 4, 200);
    uint64_t key = (uint64_t(px) << 32) | cp;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    SetSize(px);
    Glyph g;
    if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.width = int(bm.width);
        g.height = int(bm.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.advance = float(slot->advance.x) / 64.0f;
        if (g.width > 0 && g.height > 0) {
            // The extra pixel keeps a gap between neighbours under linear filtering. In a 1024
            // atlas with the pen at 1000, a 30-wide glyph gives 1031 and moves to a new row.
            if (penX_ + g.width + 1 >= atlasSize_) {
                penX_ = 1;
                penY_ += rowH_ + 1;
                rowH_ = 0;
            }
            if (penY_ + g.height + 1 >= atlasSize_) {
                // The rendered bitmap sits in the face's slot, outside the atlas, so it survives
                // the reset and is placed first in the fresh atlas.
                if (atlasSize_ < kLargestAtlas) {
                    atlasSize_ *= 2;
                    glBindTexture(GL_TEXTURE_2D, atlas_);
                    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE,
                                 nullptr);
                }
                Reset();
                SetSize(px);
            }
            std::vector<uint8_t> rows(size_t(g.width) * size_t(g.height));
            for (int y = 0; y < g.height; ++y)
                std::copy_n(bm.buffer + long(y) * bm.pitch, g.width, rows.begin() + long(y) * g.width);
            glBindTexture(GL_TEXTURE_2D, atlas_);
            // Rows are packed without padding; at GL's default alignment of 4, a 5-wide glyph's
            // rows would be read 8 bytes apart.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE,
                            rows.data());
            // Read after a possible doubling, so the coordinates match the atlas the glyph went
            // into.
            float s = float(atlasSize_);
            g.u0 = float(penX_) / s;
            g.v0 = float(penY_) / s;
            g.u1 = float(penX_ + g.width) / s;
            g.v1 = float(penY_ + g.height) / s;
            penX_ += g.width + 1;
            rowH_ = std::max(rowH_, g.height);
        }
    }
    // Blank characters and failed loads are stored too, so they are not rendered again at each
    // use. The reference lasts until a later call resets the atlas.
    return glyphs_[key] = g;
}

float Font::LineHeight(int px) {
    if (!face_) return float(px);
    SetSize(std::clamp(px, 4, 200));
    // FreeType gives metrics in 64ths of a pixel: 1216 becomes 19.
    return float(face_->size->metrics.height) / 64.0f;
}

float Font::Ascender(int px) {
    if (!face_) return float(px);
    SetSize(std::clamp(px, 4, 200));
    return float(face_->size->metrics.ascender) / 64.0f;
}

float Font::Kerning(uint32_t left, uint32_t right, int px) {
    if (!face_ || !FT_HAS_KERNING(face_)) return 0;
    SetSize(std::clamp(px, 4, 200));
    FT_Vector k;
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_DEFAULT,
                   &k);
    return float(k.x) / 64.0f;
}

}  // namespace eng::view
