#pragma once
// The painter that made the game's first icons (content/icons/*.png) from shapes in the game's
// palette, each with the dark outline the texts carry too. The game reads the files; this stays as
// the tool that can paint them again (meadowhive-export icons).
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace icon_paint {

struct PaintedIcon {
    std::string name;  // as the interface names it (ui/Icons.h)
    eng::TexturePtr picture;
};

// Every icon of ui/Icons.h, 96 pixels square.
std::vector<PaintedIcon> PaintIcons();

}  // namespace icon_paint
