#pragma once
// A texture made at run time: RGBA pixels kept on the CPU, so the game can write and read them
// (the honey bag paints its colour into one and reads a pixel back). The view uploads the pixels
// whenever revision() moves; SetPixel alone does not move it, Apply() does (batch your writes).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture {
  public:
    std::string name;
    bool filterLinear = true;  // false: nearest (pixel art, lookup tables)

    Texture(int width, int height, vec4 fill = vec4(1.0f));
    static std::shared_ptr<Texture> Create(int width, int height, vec4 fill = vec4(1.0f)) {
        return std::make_shared<Texture>(width, height, fill);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    uint64_t revision() const { return revision_; }

    // Out-of-range coordinates are clamped to the edge, as a sampler would.
    void SetPixel(int x, int y, vec4 color);
    // Colours are stored with 8 bits per channel: what you read back is the stored value.
    vec4 GetPixel(int x, int y) const;
    void Fill(vec4 color);
    void Apply() { ++revision_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }  // rows bottom-up, 4 bytes a pixel
    // The same bytes to fill in at once (a picture read from a file); Apply() afterwards.
    std::vector<uint8_t>& pixelsForWriting() { return rgba_; }

  private:
    size_t Offset(int x, int y) const;
    int width_, height_;
    uint64_t id_;
    uint64_t revision_ = 1;
    std::vector<uint8_t> rgba_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
