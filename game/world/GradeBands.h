#pragma once
// The grade's band pattern (balance/GradeLook.h) on honey: the pieces a flower breaks into (the
// honey balls the keeper knocks off and the bees carry), the balls the markets and boats send, and
// the bag bar's segments. A banded mesh carries u from 0 to 1 across its bands (along a petal from
// its foot to its tip, up a ball from its bottom to its top).
//
// One texture per pattern and one material per petal material and pattern, made on first use and
// kept: every ball of a grade shares one material, so they stay one batch and showing a grade
// makes nothing per frame.
#include <cstdint>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// 2 × GradeBands + 1 texels in a row (along u), or in a column (along v, for interface images):
// white, with the dark bands on the odd texels.
enum class BandAxis { U, V };
eng::TexturePtr GradeBandTexture(int32_t currencyLevel, BandAxis axis = BandAxis::U);
// The look of honey of a grade: the petal material of the grade's flower model with the grade's
// bands as its "_MainTex" (which multiplies its colour).
eng::MaterialPtr HoneyMaterial(int32_t currencyLevel);
