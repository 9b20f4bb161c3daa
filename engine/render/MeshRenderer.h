#pragma once
// Draws a mesh on its object with a list of materials (material i draws sub-mesh i). The material
// list holds shared materials; material() swaps the first entry for this renderer's own copy the
// first time it is asked for, so writes through it touch this renderer only. Assigning the shared
// list again drops the copies.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshRenderer : public Component {
  public:
    MeshPtr mesh;
    bool castShadows = true;
    bool receiveShadows = true;

    MeshRenderer();
    MeshRenderer(MeshPtr m, MaterialPtr mat);
    ~MeshRenderer() override;

    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> list);
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(MaterialPtr m);

    // This renderer's own copy of its first material (made on first use; an empty list gets a new
    // "Lit" material). Further calls return the same copy.
    Material& material();
    // Own copies of every material.
    const std::vector<MaterialPtr>& materials();
    bool hasInstancedMaterial() const { return instanced_.size() > 0 && instanced_[0]; }

    // Every renderer alive, in creation order (the view walks this; check isActiveAndEnabled).
    static const std::vector<MeshRenderer*>& All();

  private:
    void Instance(size_t i);
    std::vector<MaterialPtr> materials_;
    std::vector<bool> instanced_;
};

}  // namespace eng
