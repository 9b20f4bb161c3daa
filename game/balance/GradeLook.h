#pragma once
// How a honey grade reads besides its colour. The catalogue's colours repeat every ten grades and
// some lie close together, so the HUD's honey lines and the market's sold rows show the grade's
// number, and the honey itself shows its band pattern: 1 to kGradeBandKinds dark bands across the
// pieces a flower breaks into, the balls flying to the markets (world/GradeBands.h) and the bag
// bar's segments (ui/GradeBandSprite.h). The count steps by one from grade to grade and starts
// again after kGradeBandKinds, so grades next to each other never share a pattern and the grades
// of one island (at most four flower tiers) all differ.
#include <cstdint>

inline constexpr int kGradeBandKinds = 4;
// A band's brightness over the honey's colour: dark enough to read on the lightest honey (pearl),
// light enough that banded yellow honey is not taken for a bee.
inline constexpr float kGradeBandShade = 0.55f;

// From 1 to kGradeBandKinds; negative grades (gold) count on from the end the same way.
int GradeBands(int32_t currencyLevel);
