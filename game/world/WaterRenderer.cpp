/*
 * Writes the first three colours of a list into the sea's material, and leaves the material as it
 * was when the renderer is missing or the list is too short.
 */
#include "world/WaterRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

void WaterRenderer::SetWaterColor(const std::vector<eng::vec4>& colors) {
    eng::MeshRenderer* r = meshRenderer.get();
    if (!r) return;
    if (colors.size() < 3) {
        eng::Log::Error("sea colours need three entries, got " + std::to_string(colors.size()));
        return;
    }
    eng::Material& m = r->material();
    m.SetColor("_DepthGradientShallow", colors[0]);
    m.SetColor("_DepthGradientDeep", colors[1]);
    m.SetColor("_FoamColor", colors[2]);
}
