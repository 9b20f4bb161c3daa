/*
 * Stateless geometry for painting flowers: a range test, a thinning pass and a planting position.
 */
#include "world/FlowerBrush.h"

namespace flower_brush {

bool Inside(eng::vec3 centre, float radius, eng::vec3 point) {
    return glm::distance(centre, point) <= radius;
}

std::vector<size_t> ThinningRemovals(const std::vector<eng::vec3>& points, float destroyDistance) {
    std::vector<bool> marked(points.size(), false);
    // Marked points no longer count as neighbours, so a crowd keeps a survivor: x = 0, 1, 2 with
    // distance 1.5 removes indices 0 and 1.
    for (size_t f = 0; f < points.size(); ++f)
        for (size_t g = 0; g < points.size() && !marked[f]; ++g)
            if (g != f && !marked[g] && glm::distance(points[f], points[g]) < destroyDistance) marked[f] = true;
    std::vector<size_t> out;
    for (size_t i = 0; i < points.size(); ++i)
        if (marked[i]) out.push_back(i);
    return out;
}

eng::vec3 PlantPoint(eng::vec3 centre, float radius, eng::vec2 disc) {
    // The disc's y becomes world z; height stays the centre's.
    return {centre.x + disc.x * radius, centre.y, centre.z + disc.y * radius};
}

}  // namespace flower_brush
