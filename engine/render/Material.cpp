/*
 * Stores shader properties by name in separate float, colour and texture maps. Each setter raises
 * the revision, even when the value is unchanged, so a change can be noticed by comparing numbers.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace eng {
namespace {
// Atomic, so materials created on different threads still get distinct ids.
std::atomic<uint64_t> nextMaterialId{1};
}

Material::Material(std::string shaderName, vec4 color)
    : shader(std::move(shaderName)), id_(nextMaterialId++) {
    colors_["_Color"] = color;
}

// The copy gets its own id and its own property maps, but shares the texture objects. Copying
// colors_ replaces the constructor's default _Color.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shader);
    m->name = name + " (Instance)";
    m->transparent = transparent;
    m->floats_ = floats_;
    m->colors_ = colors_;
    m->textures_ = textures_;
    return m;
}

void Material::SetFloat(const std::string& prop, float v) {
    floats_[prop] = v;
    ++revision_;
}

float Material::GetFloat(const std::string& prop, float fallback) const {
    auto it = floats_.find(prop);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetColor(const std::string& prop, vec4 c) {
    colors_[prop] = c;
    ++revision_;
}

vec4 Material::GetColor(const std::string& prop, vec4 fallback) const {
    auto it = colors_.find(prop);
    return it == colors_.end() ? fallback : it->second;
}

void Material::SetTexture(const std::string& prop, TexturePtr t) {
    textures_[prop] = std::move(t);
    ++revision_;
}

TexturePtr Material::GetTexture(const std::string& prop) const {
    auto it = textures_.find(prop);
    return it == textures_.end() ? nullptr : it->second;
}

// A texture set to null still counts as present, though GetTexture returns null for it.
bool Material::HasProperty(const std::string& prop) const {
    return floats_.count(prop) || colors_.count(prop) || textures_.count(prop);
}

}  // namespace eng
