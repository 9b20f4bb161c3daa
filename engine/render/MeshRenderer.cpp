#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace eng {
namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}
}  // namespace

MeshRenderer::MeshRenderer() {
    Registry().push_back(this);
}

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr mat) : MeshRenderer() {
    mesh = std::move(m);
    if (mat) materials_.push_back(std::move(mat));
}

MeshRenderer::~MeshRenderer() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> list) {
    materials_ = std::move(list);
    instanced_.assign(materials_.size(), false);
}

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    SetSharedMaterials({std::move(m)});
}

void MeshRenderer::Instance(size_t i) {
    if (instanced_.size() < materials_.size()) instanced_.resize(materials_.size(), false);
    if (instanced_[i]) return;
    materials_[i] = materials_[i] ? materials_[i]->Clone() : Material::Create();
    instanced_[i] = true;
}

Material& MeshRenderer::material() {
    if (materials_.empty()) {
        materials_.push_back(Material::Create());
        instanced_.assign(1, true);
    }
    Instance(0);
    return *materials_[0];
}

const std::vector<MaterialPtr>& MeshRenderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) Instance(i);
    return materials_;
}

}  // namespace eng
