#pragma once
// Pictures by name for interface images (Image::spriteName). The game registers its own (its
// icons are painted in code, SpritePainter.h); unknown names give null, and the view then draws a
// plain panel.
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

class Sprites {
  public:
    static void Register(const std::string& name, TexturePtr texture);
    static TexturePtr Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace eng
