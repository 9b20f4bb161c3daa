/*
 * Stores colours as four bytes a pixel, converting from and to floats on access.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {
namespace {
// Atomic, so textures created on different threads still get distinct ids.
std::atomic<uint64_t> nextTextureId{1};
uint8_t ToByte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// Sizes below 1 become 1, so there is always an edge pixel for Offset to clamp to.
Texture::Texture(int width, int height, vec4 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), id_(nextTextureId++) {
    rgba_.resize(size_t(width_) * size_t(height_) * 4);
    Fill(fill);
}

size_t Texture::Offset(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (size_t(y) * size_t(width_) + size_t(x)) * 4;
}

void Texture::SetPixel(int x, int y, vec4 c) {
    size_t o = Offset(x, y);
    for (int i = 0; i < 4; ++i) rgba_[o + size_t(i)] = ToByte(c[i]);
}

vec4 Texture::GetPixel(int x, int y) const {
    size_t o = Offset(x, y);
    return vec4(rgba_[o], rgba_[o + 1], rgba_[o + 2], rgba_[o + 3]) / 255.0f;
}

void Texture::Fill(vec4 c) {
    uint8_t b[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < rgba_.size(); i += 4) std::copy(b, b + 4, rgba_.begin() + long(i));
}

}  // namespace eng
