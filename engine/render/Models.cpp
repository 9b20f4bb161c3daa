#include "engine/render/Models.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

struct Library {
    std::string folder;
    std::map<std::string, ModelPtr> byFile;
};
Library& Lib() {
    static Library lib;
    return lib;
}
bool IsModelFile(const fs::path& p) {
    return p.extension() == ".glb" || p.extension() == ".gltf";
}

}  // namespace

void Models::SetFolder(const std::string& folder) {
    Lib().folder = folder;
}
const std::string& Models::folder() {
    return Lib().folder;
}

std::string Models::FileOf(const std::string& name) {
    // A name is a file of the folder, never a path out of it.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name[0] == '.')
        return {};
    std::error_code ec;
    for (const char* ext : {".glb", ".gltf"}) {
        fs::path p = fs::path(Lib().folder) / (name + ext);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

ModelPtr Models::Get(const std::string& name) {
    std::string file = FileOf(name);
    if (file.empty()) {
        Log::Error("no model named " + name + " in " + Lib().folder);
        return nullptr;
    }
    if (auto it = Lib().byFile.find(file); it != Lib().byFile.end()) return it->second;
    std::string error;
    ModelPtr model = ReadModel(file, &error);
    if (!model) {
        Log::Error("model " + file + ": " + error);
        return nullptr;
    }
    Lib().byFile[file] = model;
    return model;
}

std::vector<std::string> Models::Names() {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(Lib().folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsModelFile(it->path())) names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool Models::LoadAll(std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(Lib().folder, ec)) {
        if (error) *error = Lib().folder + ": no models folder";
        return false;
    }
    for (const std::string& name : Names()) {
        std::string file = FileOf(name), why;
        // Checked and let go: only the models something shows stay read (Get), so a model no
        // island uses costs no memory.
        if (!ReadModel(file, &why)) {
            if (error) *error = file + ": " + why;
            return false;
        }
        Lib().byFile.erase(file);  // a file read again is read afresh on its next request
    }
    return true;
}

}  // namespace eng
