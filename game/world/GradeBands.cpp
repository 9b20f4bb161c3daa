#include "world/GradeBands.h"

#include <map>
#include <utility>

#include "balance/DataManager.h"
#include "balance/GradeLook.h"
#include "world/MaterialLibrary.h"

namespace {
// Dark enough to read on the lightest honey (pearl), light enough that banded yellow honey is not
// taken for a bee.
constexpr float kBandShade = 0.55f;
}  // namespace

eng::TexturePtr GradeBandTexture(int32_t currencyLevel, BandAxis axis) {
    static std::map<std::pair<int, BandAxis>, eng::TexturePtr> textures;
    const int bands = GradeBands(currencyLevel), texels = 2 * bands + 1;
    eng::TexturePtr& t = textures[{bands, axis}];
    if (!t) {
        const bool alongU = axis == BandAxis::U;
        t = eng::Texture::Create(alongU ? texels : 1, alongU ? 1 : texels);
        t->name = "GradeBands" + std::to_string(bands);
        t->filterLinear = false;  // crisp band edges
        for (int i = 1; i < texels; i += 2)
            t->SetPixel(alongU ? i : 0, alongU ? 0 : i, eng::vec4(eng::vec3(kBandShade), 1.0f));
        t->Apply();
    }
    return t;
}

eng::MaterialPtr HoneyMaterial(int32_t currencyLevel) {
    const FlowerModelData& model = DataManager::Instance().GetFlowerModelByLevel(currencyLevel);
    eng::MaterialPtr petal = MaterialLibrary::GetOrCreate(model.petalMaterial, model.color);
    // Keyed by the petal material itself: a library cleared and filled again gets new ones.
    static std::map<std::pair<uint64_t, int>, eng::MaterialPtr> materials;
    eng::MaterialPtr& m = materials[{petal->id(), GradeBands(currencyLevel)}];
    if (!m) {
        m = petal->Clone();
        m->name = petal->name + " bands " + std::to_string(GradeBands(currencyLevel));
        m->SetTexture("_MainTex", GradeBandTexture(currencyLevel));
    }
    return m;
}
