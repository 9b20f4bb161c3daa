#pragma once
// Painting small pictures (interface icons) from shapes in code: a shade function gives the
// colour at each point of the unit square (y up, alpha as coverage) and Paint samples it four
// times a pixel into a texture, so edges come out smooth at any size the view draws them. The
// shape helpers are signed distances (negative inside) in the square's units.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng::paint {

constexpr int kIconPixels = 96;

TexturePtr Paint(const std::function<vec4(vec2)>& shade, int pixels = kIconPixels);
// `top` laid over `under` (straight alpha).
vec4 Over(vec4 top, vec4 under);
// The colour with the coverage of a shape at that distance (about one pixel of soft edge).
vec4 Fill(float distance, vec4 color);

float Circle(vec2 p, vec2 centre, float radius);
// A box of half size `half` whose corners are rounded by `radius`.
float Box(vec2 p, vec2 centre, vec2 half, float radius = 0.0f);
// A stroke from a to b of half width r (round ends).
float Segment(vec2 p, vec2 a, vec2 b, float r);
// A triangle with corners a, b, c.
float Triangle(vec2 p, vec2 a, vec2 b, vec2 c);

}  // namespace eng::paint
