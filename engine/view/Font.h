#pragma once
// Text rasterised with FreeType into one glyph atlas, glyph by glyph as texts need them (so the
// Chinese texts cost only the characters they use). Sizes are whole pixels; a glyph is kept per
// (character, size). The atlas starts at 1024 pixels square (1 MiB, room for the game's texts at
// 1280x720) and doubles once when full (4 MiB, large screens); when full at its largest it starts
// over. Either way the glyphs of the next frame are rasterised again.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/view/Gl.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace eng::view {

struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates
    int width = 0, height = 0;             // bitmap pixels
    int left = 0, top = 0;                 // bitmap offset from the pen, y up
    float advance = 0;                     // pixels
};

class Font {
  public:
    ~Font();
    // False, with one clear log line naming the file, when the font cannot be opened.
    bool Load(const std::string& path, int faceIndex = 0);
    bool loaded() const { return face_ != nullptr; }
    const Glyph& Get(uint32_t codepoint, int pixelSize);
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);
    float Kerning(uint32_t left, uint32_t right, int pixelSize);
    GLuint atlas() const { return atlas_; }
    // A fully covered patch of the atlas: plain panels drawn with it share the glyphs' batch.
    float whiteU() const { return 2.0f / float(atlasSize_); }
    // Bumped whenever the atlas started over (glyph coordinates fetched before are stale).
    int generation() const { return generation_; }

  private:
    void SetSize(int px);
    void Reset();
    void ClearAtlas();
    void PaintWhitePatch();
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
    GLuint atlas_ = 0;
    static constexpr int kLargestAtlas = 2048;
    int atlasSize_ = 1024;
    int penX_ = 5, penY_ = 1, rowH_ = 4;  // a 4x4 white patch sits at the origin
    int currentSize_ = 0;
    int generation_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace eng::view
