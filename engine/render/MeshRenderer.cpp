/*
 * Keeps renderers listed from construction to destruction and gives them private materials on
 * demand. The flags in instanced_ run parallel to materials_ and record which entries are already
 * this renderer's own.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Registry.h"

namespace eng {
MeshRenderer::MeshRenderer() {
    Registry<MeshRenderer>::Add(this);
}

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr mat) : MeshRenderer() {
    mesh = std::move(m);
    if (mat) materials_.push_back(std::move(mat));
}

MeshRenderer::~MeshRenderer() {
    Registry<MeshRenderer>::Remove(this);
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry<MeshRenderer>::List();
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> list) {
    materials_ = std::move(list);
    // Clearing the flags makes the next material() call clone from the new list.
    instanced_.assign(materials_.size(), false);
}

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    SetSharedMaterials({std::move(m)});
}

void MeshRenderer::Instance(size_t i) {
    // The constructor fills materials_ without flags, so they are caught up here.
    if (instanced_.size() < materials_.size()) instanced_.resize(materials_.size(), false);
    if (instanced_[i]) return;
    materials_[i] = materials_[i] ? materials_[i]->Clone() : Material::Create();
    instanced_[i] = true;
}

Material& MeshRenderer::material() {
    if (materials_.empty()) {
        materials_.push_back(Material::Create());
        // A material made here is already private; the flag spares Instance a needless clone.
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
