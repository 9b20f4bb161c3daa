#pragma once
// The grade's band pattern (balance/GradeLook.h) as an interface picture: bands across an image
// from its bottom to its top, as many as the honey balls of that grade carry in the world. The
// pictures sit in the sprite atlas, so a banded image draws in one batch with the panels and
// texts around it; each pattern is painted once, at its first use.
#include <cstdint>
#include <string>

// The picture's name for Image::spriteName.
std::string GradeBandSprite(int32_t currencyLevel);
