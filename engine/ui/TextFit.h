#pragma once
// Labels whose text can grow (prices, capacities, counts) shrink to fit their box instead of
// running out of it: a Text with `minFontSize` set is drawn at the largest size up to its
// `fontSize` at which its widest line fits the box's width, and never below `minFontSize` (a
// text still too wide then overflows, readable, rather than shrinking to nothing).
#include "engine/ui/Graphic.h"

namespace eng {

// widestLineAtFontSize: the widest line's width, in canvas units, when drawn at t.fontSize.
float FittedFontSize(const Text& t, float widestLineAtFontSize, float boxWidth);

}  // namespace eng
