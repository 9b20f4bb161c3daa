/*
 * Builds the band texture and the banded honey material of a grade on first request and returns
 * the stored one afterwards.
 */
#include "world/GradeBands.h"

#include <map>
#include <utility>

#include "balance/DataManager.h"
#include "balance/GradeLook.h"
#include "world/MaterialLibrary.h"

eng::TexturePtr GradeBandTexture(int32_t currencyLevel) {
    static std::map<int, eng::TexturePtr> textures;
    const int bands = GradeBands(currencyLevel);
    // A new band count gets a null entry here; t refers to that entry, so the assignment below
    // fills the cache itself.
    eng::TexturePtr& t = textures[bands];
    if (!t) {
        // Two bands give 5 texels with the shade at x = 1 and 3, so each band has a light texel on
        // either side.
        t = eng::Texture::Create(2 * bands + 1, 1);
        t->name = "GradeBands" + std::to_string(bands);
        t->filterLinear = false;  // crisp band edges
        for (int x = 1; x < t->width(); x += 2)
            t->SetPixel(x, 0, eng::vec4(eng::vec3(kGradeBandShade), 1.0f));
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
        // Cloned so that the bands stay off the library's petal material, which other users share.
        m = petal->Clone();
        m->name = petal->name + " bands " + std::to_string(GradeBands(currencyLevel));
        m->SetTexture("_MainTex", GradeBandTexture(currencyLevel));
    }
    return m;
}
