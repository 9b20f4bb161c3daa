#pragma once
// Shared materials by name. Catalogue rows and island files name materials (a petal material, a
// bee body, the island recolouring pool); the content registers them here once at start-up.
// Unknown names give null and log an error once per name.
#include <string>
#include <vector>

#include "engine/render/Material.h"

class MaterialLibrary {
  public:
    static void Register(const std::string& name, eng::MaterialPtr material);
    static eng::MaterialPtr Get(const std::string& name);
    // The registered material, or a new "Lit" one of that colour registered under the name (catalogue
    // rows name petal materials that only carry a colour).
    static eng::MaterialPtr GetOrCreate(const std::string& name, eng::vec4 color);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    static void Clear();
};
