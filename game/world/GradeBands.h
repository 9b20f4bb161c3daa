#pragma once
// The grade's band pattern (balance/GradeLook.h) on the honey in the world: the pieces a flower
// breaks into (the honey balls the keeper knocks off and the bees carry) and the balls the markets
// and boats send (the bag bar's segments: ui/GradeBandSprite.h). A banded mesh carries u from 0 to 1 across
// its bands (along a petal from its foot to its tip, up a ball from its bottom to its top).
//
// One texture per pattern and one material per petal material and pattern, made on first use and
// kept: every ball of a grade shares one material, so they stay one batch and showing a grade
// makes nothing per frame.
#include <cstdint>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// 2 × GradeBands + 1 texels in a row: white, with the dark bands on the odd texels.
eng::TexturePtr GradeBandTexture(int32_t currencyLevel);
// The look of honey of a grade: the petal material of the grade's flower model with the grade's
// bands as its "_MainTex" (which multiplies its colour).
eng::MaterialPtr HoneyMaterial(int32_t currencyLevel);
