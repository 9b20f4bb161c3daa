#pragma once
// How large an interface text is drawn.
//
// Labels whose text can grow (prices, capacities, counts) shrink to fit their box instead of
// running out of it: a Text with `minFontSize` set is drawn at the largest size up to its
// `fontSize` at which its widest line fits the box's width, and never below `minFontSize` (a
// text still too wide then overflows, readable, rather than shrinking to nothing).
//
// On top of that the whole interface can be drawn larger (the player's "larger text" choice): the
// text scale multiplies every Text's size where its box has room for it. A scaled text grows as
// far as its box allows, in width and in height (wrapped texts wrap again at the larger size), and
// never past it; a text that does not fit its box even at its designed size is drawn as it would
// be without the scale. So a larger interface never leaves a text outside its rectangle that was
// inside it before.
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace eng {

// The scale of every interface text, from 1 (as designed) to kMaxTextScale; values outside are
// clamped. The engine only applies it: the game decides it.
inline constexpr float kMaxTextScale = 2.0f;
void SetTextScale(float scale);
float TextScale();

// widestLineAtFontSize: the widest line's width, in canvas units, when drawn at t.fontSize.
float FittedFontSize(const Text& t, float widestLineAtFontSize, float boxWidth);

// A text laid out in its box at one size: its widest line and the height of its block of lines,
// in canvas units.
struct TextExtent {
    float width = 0;
    float height = 0;
};
using MeasureText = std::function<TextExtent(float fontSize)>;

// The size `t` is drawn at in a box of `box` canvas units under the text scale: the shrink-to-fit
// size above (from widestLineAtFontSize, as FittedFontSize), grown by the scale as far as the box
// has room. `measure` lays the text out in the box at a size.
float DrawnFontSize(const Text& t, vec2 box, float widestLineAtFontSize, const MeasureText& measure);

}  // namespace eng
