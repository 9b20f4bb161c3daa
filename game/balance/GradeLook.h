#pragma once
// How a honey grade reads besides its colour. The catalogue's colours repeat every ten grades and
// some lie close together, so every place that shows a grade also shows one of these:
//
// - its number, as the player counts grades (the first grade is "1"): the HUD's honey lines, the
//   bag bar's segments, the market's sold rows;
// - its band pattern, 1 to kGradeBandKinds dark bands across the honey in the world (flower
//   petals, the balls knocked off them, the balls flying to the markets). The count steps by one
//   from grade to grade and starts again after kGradeBandKinds, so grades next to each other never
//   share a pattern and the grades of one island (at most four flower tiers) all differ.
#include <cstdint>
#include <string>

inline constexpr int kGradeBandKinds = 4;
// A band's brightness over the honey's colour: dark enough to read on the lightest honey (pearl),
// light enough that banded yellow honey is not taken for a bee.
inline constexpr float kGradeBandShade = 0.55f;

// From 1 to kGradeBandKinds; negative grades (gold) count on from the end the same way.
int GradeBands(int32_t currencyLevel);
std::string GradeNumberText(int32_t currencyLevel);
