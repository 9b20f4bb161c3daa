#pragma once
// Models by name: <folder>/<name>.glb (or <name>.gltf with its buffers) of the folder the game
// names (its content's models/). Each file is read once and shared by every instance; its meshes
// are the MeshPool's, so equal meshes across models are one asset too. See ModelFile.h for what a
// file may hold.
#include <string>
#include <vector>

#include "engine/render/ModelFile.h"

namespace eng {

class Models {
  public:
    static void SetFolder(const std::string& folder);
    static const std::string& folder();
    // The model of that name, read on its first request; null (and an error line) when there is no
    // readable file of that name.
    static ModelPtr Get(const std::string& name);
    // The names of the folder's model files, sorted.
    static std::vector<std::string> Names();
    // Reads every model file of the folder to check it (start-up: a broken file stops the game
    // before it runs); false at the first one that does not read, with *error "<file>: <reason>".
    // Only what Get asks for stays read.
    static bool LoadAll(std::string* error);
    // The file a model name stands for (the .glb when both exist), empty when neither does.
    static std::string FileOf(const std::string& name);
};

}  // namespace eng
