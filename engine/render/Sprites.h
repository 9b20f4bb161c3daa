#pragma once
// Pictures by name for interface images (Image::spriteName). The game registers its own (its
// icons are painted in code, SpritePainter.h); unknown names give null, and the view then draws a
// plain panel.
//
// Small pictures registered with AddToAtlas are also copied into one shared atlas texture, so the
// view draws them in the same batch as the panels and texts around them instead of switching
// textures for each icon (an interface full of icons stays a few draw calls).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Sprites {
  public:
    static constexpr int kAtlasPixels = 1024;
    static constexpr int kAtlasCell = 104;  // a picture of up to 96 pixels and its padding

    static void Register(const std::string& name, TexturePtr texture);
    // Register, and copy the picture into the atlas (a picture larger than a cell, or one that
    // finds the atlas full, is only registered).
    static void AddToAtlas(const std::string& name, TexturePtr texture);
    static TexturePtr Find(const std::string& name);
    static std::vector<std::string> Names();

    // The atlas texture (null until a picture is added) and where a named picture lies in it
    // (u0, v0, u1, v1); false when the picture is not in the atlas.
    static TexturePtr Atlas();
    static bool AtlasRegion(const std::string& name, vec4& uv);
};

}  // namespace eng
