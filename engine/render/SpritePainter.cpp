/*
 * Turns a shade function into texture pixels and supplies the pieces to write one. A shape helper
 * gives a signed distance, Fill turns that into alpha, and Over stacks the resulting colours.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace eng::paint {

TexturePtr Paint(const std::function<vec4(vec2)>& shade, int pixels) {
    auto t = Texture::Create(pixels, pixels, vec4(0.0f));
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            vec4 sum(0.0f);
            for (int s = 0; s < 4; ++s) {
                // The four samples sit at 0.25 and 0.75 of the pixel on each axis.
                vec2 p((float(x) + 0.25f + 0.5f * float(s & 1)) / float(pixels),
                       (float(y) + 0.25f + 0.5f * float(s >> 1)) / float(pixels));
                vec4 c = shade(p);
                // Weighting by alpha keeps the colour of transparent samples out of the edges; the
                // division below restores straight alpha.
                sum += vec4(vec3(c) * c.a, c.a);
            }
            sum /= 4.0f;
            t->SetPixel(x, y, sum.a > 0 ? vec4(vec3(sum) / sum.a, sum.a) : vec4(0.0f));
        }
    t->Apply();
    return t;
}

vec4 Over(vec4 top, vec4 under) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return vec4(0.0f);
    return vec4((vec3(top) * top.a + vec3(under) * under.a * (1 - top.a)) / a, a);
}

vec4 Fill(float distance, vec4 color) {
    // Alpha is half on the outline and reaches full or zero half a pixel to either side, with a
    // pixel taken as 1/kIconPixels whatever size Paint was given.
    return vec4(vec3(color), color.a * std::clamp(0.5f - distance * float(kIconPixels), 0.0f, 1.0f));
}

float Circle(vec2 p, vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float Box(vec2 p, vec2 centre, vec2 half, float radius) {
    vec2 q = glm::abs(p - centre) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(vec2 p, vec2 a, vec2 b, float r) {
    vec2 pa = p - a, ba = b - a;
    // The floor avoids 0/0 when a equals b; the stroke is then a circle.
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

float Triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    // Distance to the nearest edge, negative when inside all three.
    auto edge = [&](vec2 u, vec2 v) {
        vec2 e = v - u, w = p - u;
        vec2 d = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        return std::make_pair(glm::dot(d, d), e.x * w.y - e.y * w.x);
    };
    auto [d0, s0] = edge(a, b);
    auto [d1, s1] = edge(b, c);
    auto [d2, s2] = edge(c, a);
    float d = std::sqrt(std::min({d0, d1, d2}));
    // Accepting all signs positive or all negative lets the corners come in either winding.
    bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return inside ? -d : d;
}

}  // namespace eng::paint
