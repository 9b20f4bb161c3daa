/*
 * Hands one shared material to each live renderer of a group, petals and leaves separately; empty
 * handles are skipped.
 */
#include "world/FlowerRecolor.h"

#include "engine/render/MeshRenderer.h"

void FlowerRecolor::Recolor(const eng::MaterialPtr& petal, const eng::MaterialPtr& leaf) {
    auto give = [](std::vector<eng::Ref<eng::MeshRenderer>>& list, const eng::MaterialPtr& m) {
        if (!m) return;
        for (auto& r : list)
            if (r) r->SetSharedMaterial(m);
    };
    give(petals, petal);
    give(leaves, leaf);
}
