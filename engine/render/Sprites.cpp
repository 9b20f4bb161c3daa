#include "engine/render/Sprites.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, TexturePtr>& Table() {
    static std::map<std::string, TexturePtr> table;
    return table;
}
}  // namespace

void Sprites::Register(const std::string& name, TexturePtr texture) {
    if (texture && texture->name.empty()) texture->name = name;
    Table()[name] = std::move(texture);
}

TexturePtr Sprites::Find(const std::string& name) {
    auto& t = Table();
    auto it = t.find(name);
    return it != t.end() ? it->second : nullptr;
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> out;
    for (auto& [name, texture] : Table()) out.push_back(name);
    return out;
}

}  // namespace eng
