#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace eng {
namespace {
constexpr int kSize = 96;

std::map<std::string, TexturePtr>& Table() {
    static std::map<std::string, TexturePtr> table;
    return table;
}

float Circle(vec2 p, vec2 c, float r) {
    return glm::length(p - c) - r;
}

// Paints an icon from a signed-distance style function: shade(p) gives the colour at p (pixel
// centre, y up, 0..1) with alpha as coverage. Four samples a pixel smooth the edges.
TexturePtr Paint(const std::function<vec4(vec2)>& shade) {
    auto t = Texture::Create(kSize, kSize, vec4(0.0f));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            vec4 sum(0.0f);
            for (int s = 0; s < 4; ++s) {
                vec2 p((float(x) + 0.25f + 0.5f * float(s & 1)) / kSize,
                       (float(y) + 0.25f + 0.5f * float(s >> 1)) / kSize);
                vec4 c = shade(p);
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

vec4 Fill(float dist, vec4 color) {
    return vec4(vec3(color), color.a * std::clamp(0.5f - dist * kSize, 0.0f, 1.0f));
}

// A round badge with a dark rim, for the booster icons.
vec4 Badge(vec2 p, vec4 face) {
    vec4 rim = Fill(Circle(p, vec2(0.5f), 0.47f), vec4(0.12f, 0.1f, 0.16f, 1));
    return Over(Fill(Circle(p, vec2(0.5f), 0.41f), face), rim);
}

TexturePtr BuiltIn(const std::string& name) {
    if (name == "gold")
        return Paint([](vec2 p) {
            vec4 c = Fill(Circle(p, vec2(0.5f), 0.46f), vec4(0.72f, 0.47f, 0.08f, 1));
            c = Over(Fill(Circle(p, vec2(0.5f), 0.38f), vec4(1.0f, 0.78f, 0.16f, 1)), c);
            c = Over(Fill(Circle(p, vec2(0.5f), 0.26f), vec4(1.0f, 0.86f, 0.3f, 1)), c);
            return Over(Fill(Circle(p, vec2(0.38f, 0.64f), 0.07f), vec4(1, 1, 0.9f, 0.9f)), c);
        });
    if (name == "honey")
        return Paint([](vec2 p) {
            // A drop: a circle below and a point above.
            vec2 q = p - vec2(0.5f, 0.38f);
            float round = glm::length(q) - 0.3f;
            float cone = std::max(std::abs(q.x) * 1.6f + (q.y - 0.52f) * 0.9f, -q.y);
            float d = std::min(round, cone);
            vec4 c = Fill(d, vec4(0.75f, 0.42f, 0.05f, 1));
            c = Over(Fill(d + 0.05f, vec4(1.0f, 0.68f, 0.12f, 1)), c);
            return Over(Fill(Circle(p, vec2(0.4f, 0.42f), 0.07f), vec4(1, 0.95f, 0.8f, 0.9f)), c);
        });
    if (name == "bee")
        return Paint([](vec2 p) {
            vec4 wings = Over(Fill(Circle(p, vec2(0.36f, 0.72f), 0.16f), vec4(0.92f, 0.96f, 1, 0.95f)),
                              Fill(Circle(p, vec2(0.64f, 0.72f), 0.16f), vec4(0.92f, 0.96f, 1, 0.95f)));
            vec2 q = (p - vec2(0.5f, 0.42f)) / vec2(1.0f, 0.85f);
            float body = glm::length(q) - 0.3f;
            bool stripe = std::fmod(p.x + 1.0f, 0.2f) < 0.08f;
            vec4 c = Over(Fill(body, vec4(0.2f, 0.14f, 0.1f, 1)), wings);  // dark outline
            return Over(Fill(body + 0.03f, stripe ? vec4(0.2f, 0.14f, 0.1f, 1) : vec4(1.0f, 0.8f, 0.15f, 1)),
                        c);
        });
    if (name == "speed")
        return Paint([](vec2 p) {
            vec4 c = Badge(p, vec4(0.25f, 0.62f, 0.98f, 1));
            // A bolt: two slanted bars.
            vec2 a = p - vec2(0.5f);
            float upper =
                std::max(std::abs(a.x + 0.05f - (a.y - 0.12f) * 0.5f) - 0.07f, std::abs(a.y - 0.14f) - 0.16f);
            float lower =
                std::max(std::abs(a.x - 0.05f - (a.y + 0.12f) * 0.5f) - 0.07f, std::abs(a.y + 0.14f) - 0.16f);
            return Over(Fill(std::min(upper, lower), vec4(1, 0.97f, 0.6f, 1)), c);
        });
    if (name == "power")
        return Paint([](vec2 p) {
            vec4 c = Badge(p, vec4(0.95f, 0.3f, 0.25f, 1));
            vec2 a = p - vec2(0.5f);
            float ang = std::atan2(a.x, a.y);
            float spikes = 0.14f + 0.1f * std::pow(std::abs(std::cos(ang * 2.5f)), 3.0f);
            return Over(Fill(glm::length(a) - spikes, vec4(1, 0.95f, 0.75f, 1)), c);
        });
    return nullptr;
}
}  // namespace

void Sprites::Register(const std::string& name, TexturePtr texture) {
    Table()[name] = std::move(texture);
}

TexturePtr Sprites::Find(const std::string& name) {
    auto& t = Table();
    auto it = t.find(name);
    if (it != t.end()) return it->second;
    TexturePtr made = BuiltIn(name);
    if (made) {
        made->name = name;
        t[name] = made;
    }
    return made;
}

std::vector<std::string> Sprites::BuiltInNames() {
    return {"gold", "honey", "bee", "speed", "power"};
}

}  // namespace eng
