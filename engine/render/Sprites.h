#pragma once
// Pictures by name for interface images (Image::spriteName). The game or content registers its
// own; a few small icons are drawn here in code on first use, so every build has them:
//   "gold"  a gold coin          "honey"  an amber drop        "bee"  a striped bee
//   "speed" a blue bolt badge    "power"  a red star badge
// Unknown names give null (the view then draws a plain panel).
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

class Sprites {
  public:
    static void Register(const std::string& name, TexturePtr texture);
    static TexturePtr Find(const std::string& name);
    static std::vector<std::string> BuiltInNames();
};

}  // namespace eng
