#include "ui/GradeBandSprite.h"

#include "balance/GradeLook.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"

namespace {
// Pixels a band or gap is tall: the atlas samples smoothly, so each takes a few pixels to stay crisp.
constexpr int kSlotPixels = 8;
}  // namespace

std::string GradeBandSprite(int32_t currencyLevel) {
    const int bands = GradeBands(currencyLevel);
    std::string name = "gradeBands" + std::to_string(bands);
    if (eng::Sprites::Find(name)) return name;
    const int slots = 2 * bands + 1;
    eng::TexturePtr t = eng::Texture::Create(kSlotPixels, slots * kSlotPixels);
    for (int y = 0; y < t->height(); ++y)
        if ((y / kSlotPixels) % 2 == 1)
            for (int x = 0; x < t->width(); ++x)
                t->SetPixel(x, y, eng::vec4(eng::vec3(kGradeBandShade), 1.0f));
    t->Apply();
    eng::Sprites::AddToAtlas(name, t);
    return name;
}
