#pragma once
// Pictures from and to PNG files (stb_image, stb_image_write): what the content's icons and material textures are read
// from. Any PNG reads (grey, grey and alpha, RGB, RGBA, palette, 8 or 16 bits); the texture holds
// it as RGBA with its rows bottom-up, as every eng::Texture does.
#include <string>

#include "engine/render/Texture.h"

namespace eng {

// The picture of a PNG file, or null with *error the reason (a missing file, not a PNG, ...).
TexturePtr ReadPng(const std::string& path, std::string* error = nullptr);
// Writes the texture as an RGBA PNG (the tools that make content pictures); false when it cannot.
bool WritePng(const Texture& texture, const std::string& path);

}  // namespace eng
