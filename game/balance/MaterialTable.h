#pragma once
// The game's own materials as the content folder's materials.json gives them (content/README.md):
// each by its name with its shader, colour, smoothness, texture and the shader's other named
// properties. Models and code name these materials; the catalogue and the islands make theirs
// from their own rows and may not reuse these names.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MaterialDef {
    std::string name;
    std::string shader = "Lit";
    eng::vec4 color{1.0f};
    float smoothness = 0;                     // "Lit" only: 0 matt .. 1 a soft highlight
    std::string texture;                      // a picture of textures/ (its name without ".png"), or none
    std::map<std::string, float> floats;      // the shader's other named numbers
    std::map<std::string, eng::vec4> colors;  // and colours
};

struct MaterialTable {
    std::vector<MaterialDef> materials;  // in the order of their names
    // The meadow colours a repeated or bonus island is recoloured with (made as "meadow_pool_<i>").
    std::vector<eng::vec4> meadowPool;
};

// The file of a material's texture.
std::string TextureFile(const std::string& contentDir, const std::string& texture);
