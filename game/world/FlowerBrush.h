#pragma once
// The rules of the flower brush (FlowersGenerator) as plain functions over positions, so that they
// can be checked on a handful of points without a scene.
#include <vector>

#include "engine/core/Math.h"

namespace flower_brush {

// A flower is inside the brush when it is at most `radius` from the brush's centre.
bool Inside(eng::vec3 centre, float radius, eng::vec3 point);

// Which of `points` the thinning removes, as indices in ascending order. For each point f, in
// order, and each other point g, in order: when they are closer than `destroyDistance` (strictly)
// and neither is marked yet, f is marked. So of a close pair the earlier goes and the later stays;
// in a chain A-B-C where only neighbours are close, A and B go and C stays.
std::vector<size_t> ThinningRemovals(const std::vector<eng::vec3>& points, float destroyDistance);

// Where a planted flower stands: the brush's centre moved by `disc` (a point of the unit disc,
// x to x and y to z) times `radius`, at the centre's height.
eng::vec3 PlantPoint(eng::vec3 centre, float radius, eng::vec2 disc);

}  // namespace flower_brush
