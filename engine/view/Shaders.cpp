// The view's GLSL, written once for OpenGL 3.3 core and OpenGL ES 3.0 (Shader adds the version
// line and the stage define). Colours are worked in display space, as the art is picked.
#include "engine/view/Shader.h"

namespace eng::view::shaders {
namespace {

// These locations are shared with the code that sets up the vertex arrays, so a number changed
// here must change there too. A mat4 does not fit in one attribute, so the model matrix arrives as
// four columns and is put together in main. The meaning of iExtra depends on the program: Lit adds
// its rgb to the colour and takes w as smoothness, while Outline reads x as a width in pixels.
const char* const kMeshInputs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec3 aSmooth;
layout(location = 5) in vec4 iM0;
layout(location = 6) in vec4 iM1;
layout(location = 7) in vec4 iM2;
layout(location = 8) in vec4 iM3;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iExtra;
)";

// Sun, ambient, shadows and fog shared by every lit surface.
const char* const kLighting = R"(
uniform vec3 uSunDir;      // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uCamPos;
uniform vec2 uFogRange;
uniform float uFogOn;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowOn;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;

float ShadowAt(vec4 lightPos) {
    if (uShadowOn < 0.5) return 1.0;
    vec3 p = lightPos.xyz / lightPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four taps, each filtered over 2x2 texels by the sampler: soft edges at a third of the cost
    // of a 3x3 kernel.
    float s = 0.0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            s += texture(uShadowMap, vec3(p.xy + (vec2(float(x), float(y)) - 0.5) * 1.5 * uShadowTexel, p.z - 0.0015));
    // Fade out towards the edge of the shadow area instead of ending in a hard line.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
    return mix(1.0, s / 4.0, fade);
}

vec3 Light(vec3 base, vec3 n, vec3 world, float shadow, float smoothness) {
    float ndl = max(dot(n, uSunDir), 0.0);
    float sun = ndl * mix(1.0 - uShadowStrength, 1.0, shadow);
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 col = base * (ambient + uSunColor * sun);
    vec3 v = normalize(uCamPos - world);
    vec3 h = normalize(v + uSunDir);
    col += uSunColor * pow(max(dot(n, h), 0.0), 40.0) * smoothness * shadow;
    return col;
}

vec3 Fog(vec3 col, vec3 world) {
    if (uFogOn < 0.5) return col;
    float d = length(world - uCamPos);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    return mix(col, uFogColor, f * f * (3.0 - 2.0 * f));
}
)";

}  // namespace

// Mesh and instance colours are multiplied, then the texture if there is one. Normals of back
// faces are flipped, so open meshes are lit from both sides. Unlit surfaces skip Light and the
// shadow lookup but still get the added iExtra colour and the fog. That colour comes after
// lighting, so shadows do not dim it.
std::string Lit() {
    // In full shadow Light keeps 1 - uShadowStrength of the sun: a strength of 0.6 leaves 40
    // percent, while the highlight goes out entirely. Fog eases in between the two ends of
    // uFogRange: with 20 and 60, a point 30 away has f = 0.25 and gets about 16 percent fog.
    return std::string(R"(
#ifdef VERTEX
)") + kMeshInputs +
           R"(
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vLight;
out vec4 vExtra;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(m) * aNormal;
    vColor = aColor * iColor;
    vUv = aUv;
    vLight = uLightViewProj * w;
    vExtra = iExtra;
    gl_Position = uViewProj * w;
}
#endif
#ifdef FRAGMENT
)" + kLighting +
           R"(
uniform sampler2D uMainTex;
uniform float uHasTex;
uniform float uUnlit;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vLight;
in vec4 vExtra;
out vec4 oColor;
void main() {
    vec4 base = vColor;
    if (uHasTex > 0.5) base *= texture(uMainTex, vUv);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 col = uUnlit > 0.5 ? base.rgb : Light(base.rgb, n, vWorld, ShadowAt(vLight), vExtra.w);
    col += vExtra.rgb;
    oColor = vec4(Fog(col, vWorld), base.a);
}
#endif
)";
}

// The position must be worked out exactly as Lit works out vLight, or shadows would drift away
// from their casters. ShadowAt compares against the depth stored here, less a small bias that
// keeps surfaces from shadowing themselves. The colour written is a constant and carries no
// information.
std::string Depth() {
    return std::string(R"(
#ifdef VERTEX
)") + kMeshInputs +
           R"(
uniform mat4 uLightViewProj;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    gl_Position = uLightViewProj * (m * vec4(aPos, 1.0));
}
#endif
#ifdef FRAGMENT
out vec4 oColor;
void main() { oColor = vec4(1.0); }
#endif
)";
}

// One object drawn with uniforms (uModel) rather than instances.
const char* const kSingleFragment = R"(
in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLight;
in vec4 vColor;
out vec4 oColor;
)";

// These outputs pair by name and type with the inputs in kSingleFragment, so the two texts must be
// changed together or the program does not link.
const char* const kSingleVertex = R"(
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uTime;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLight;
out vec4 vColor;
)";

// The u coordinate is the distance from the shore. The swell grows with it from nothing at 0 to
// its full height at 0.2, so the waterline stays put against the land; the two sines together move
// the surface by at most 0.12 either way.
std::string Sea() {
    // With wob between -1 and 1, the foam edge wanders between 0.03 and 0.09. The ring starts 0.03
    // beyond that edge, travels 0.12 further in about 5.6 seconds (1 / 0.18) and fades as it goes,
    // so its jump back to the start is not seen. The ripple normal is made up per pixel, and
    // vNormal plays no part in the colour.
    return std::string(R"(
#ifdef VERTEX
)") + kMeshInputs +
           kSingleVertex + R"(
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    float far = clamp(aUv.x * 5.0, 0.0, 1.0);
    w.y += (sin(w.x * 0.35 + uTime * 1.3) + sin(w.z * 0.27 - uTime * 1.1)) * 0.06 * far;
    vWorld = w.xyz;
    vLocal = aPos;
    vNormal = vec3(0.0, 1.0, 0.0);
    vUv = aUv;
    vLight = uLightViewProj * w;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
#endif
#ifdef FRAGMENT
)" + kLighting +
           R"(
uniform vec4 uShallow;
uniform vec4 uDeep;
uniform vec4 uFoam;
uniform float uTime;
)" + kSingleFragment +
           R"(void main() {
    float d = vUv.x;
    float wob = 0.5 * sin(vWorld.x * 0.9 + uTime * 1.7) + 0.5 * sin(vWorld.z * 0.8 - uTime * 1.3);
    // The foam line breathes in and out along the shore; a fainter ring drifts outwards.
    float edge = 0.06 + 0.018 * wob + 0.012 * sin(uTime * 1.9);
    float foam = 1.0 - smoothstep(edge - 0.008, edge + 0.008, d);
    float ringT = fract(uTime * 0.18);
    float ringPos = edge + 0.03 + ringT * 0.12;
    float ring = (1.0 - smoothstep(0.0, 0.01, abs(d - ringPos - 0.01 * wob))) * (1.0 - ringT) * 0.55;
    vec3 water = mix(uShallow.rgb, uDeep.rgb, smoothstep(0.02, 0.7, d));
    vec3 n = normalize(vec3(0.06 * cos(vWorld.x * 0.7 + uTime * 1.5), 1.0, 0.06 * sin(vWorld.z * 0.6 + uTime * 1.2)));
    // Water keeps its designed colours: the sun only shades it a little (full lighting would wash
    // the turquoise out to white), shadows darken it, and the sun glints on the ripples.
    float shadow = ShadowAt(vLight);
    float ndl = max(dot(n, uSunDir), 0.0);
    vec3 col = water * (0.78 + 0.22 * ndl) * mix(1.0 - 0.6 * uShadowStrength, 1.0, shadow);
    vec3 h = normalize(normalize(uCamPos - vWorld) + uSunDir);
    col += uSunColor * pow(max(dot(n, h), 0.0), 60.0) * 0.5 * shadow;
    col = mix(col, uFoam.rgb * (0.85 + 0.15 * uSunColor), clamp(max(foam, ring), 0.0, 1.0) * uFoam.a);
    oColor = vec4(Fog(col, vWorld), 1.0);
}
#endif
)";
}

// Fill becomes a level from 0 to 1 over the mesh's height: uFill 3.7 gives 0, 1.85 gives 0.5 and 0
// gives 1. The clamp reaches slightly past both ends, so without wobble 10 ends at -0.05 and every
// pixel is discarded, while -10 ends at 1.05 and none is.
std::string Honey() {
    // The liquid has no top polygon: where the front is cut away, the back faces seen through the
    // gap are shaded as a flat surface facing up. It must therefore be drawn without back-face
    // culling, or the cut would look hollow. Wobble is divided by span because heights here are
    // fractions of the mesh.
    return std::string(R"(
#ifdef VERTEX
)") + kMeshInputs +
           kSingleVertex + R"(
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vLocal = aPos;
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv;
    vLight = uLightViewProj * w;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
#endif
#ifdef FRAGMENT
)" + kLighting +
           R"(
uniform float uFill;       // 10 empty, 3.7 .. 0 filling up, -10 brimming
uniform vec2 uBoundsY;     // the mesh's lowest and highest local y
uniform vec2 uWobble;      // surface tilt along local x and z
uniform sampler2D uRainbow;
uniform float uHasTex;
uniform vec4 uTint;
uniform vec4 uFoam;
)" + kSingleFragment +
           R"(void main() {
    float level = clamp(1.0 - uFill / 3.7, -0.05, 1.05);
    float span = max(uBoundsY.y - uBoundsY.x, 0.0001);
    float h = (vLocal.y - uBoundsY.x) / span;
    float surface = level + (vLocal.x * uWobble.x + vLocal.z * uWobble.y) / span;
    if (h > surface) discard;
    vec3 honey = uTint.rgb * vColor.rgb;
    if (uHasTex > 0.5) honey *= texture(uRainbow, vUv).rgb;
    float shadow = ShadowAt(vLight);
    vec3 col;
    if (!gl_FrontFacing) {
        // Looking through the cut: the liquid's top surface.
        col = Light(uFoam.rgb, vec3(0.0, 1.0, 0.0), vWorld, shadow, 0.5);
    } else {
        col = Light(honey, normalize(vNormal), vWorld, shadow, 0.7);
        col = mix(col, uFoam.rgb, (1.0 - smoothstep(0.0, 0.05, surface - h)) * 0.85);
    }
    oColor = vec4(Fog(col, vWorld), 1.0);
}
#endif
)";
}

// Pushes each vertex outwards on the screen by iExtra.x pixels. Clip space is 2 units wide, so 3
// pixels on a 1920 wide viewport are 0.003125; multiplying by c.w cancels the perspective divide
// and keeps the width the same at any distance. The smoothed normal moves vertices that share a
// corner together, where split normals would tear the hull open. A normal pointing straight along
// the view has no screen direction and stays put.
std::string Outline() {
    return std::string(R"(
#ifdef VERTEX
)") + kMeshInputs +
           R"(
uniform mat4 uViewProj;
uniform vec2 uViewport;
out vec4 vColor;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vec4 c = uViewProj * w;
    vec4 cn = uViewProj * vec4(normalize(mat3(m) * aSmooth), 0.0);
    vec2 dir = length(cn.xy) > 1e-5 ? normalize(cn.xy) : vec2(0.0);
    c.xy += dir * iExtra.x * 2.0 / uViewport * c.w;
    vColor = iColor;
    gl_Position = c;
}
#endif
#ifdef FRAGMENT
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
#endif
)";
}

// Location 5 holds centre and size here, not a matrix column. With a quad from -0.5 to 0.5,
// iPosSize.w is the side length and vCorner runs from -1 to 1, so r is 1 at the middle of each
// side. Alpha is full up to 0.7, half at 0.85 and gone at 1, which makes the square a soft disc.
std::string Particle() {
    return R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPos;
layout(location = 5) in vec4 iPosSize;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 p = iPosSize.xyz + (uCamRight * aPos.x + uCamUp * aPos.y) * iPosSize.w;
    vCorner = aPos.xy * 2.0;
    vColor = iColor;
    gl_Position = uViewProj * vec4(p, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 vCorner;
in vec4 vColor;
out vec4 oColor;
void main() {
    float r = length(vCorner);
    float a = 1.0 - smoothstep(0.7, 1.0, r);
    if (a <= 0.01) discard;
    oColor = vec4(vColor.rgb * (1.08 - 0.18 * r), vColor.a * a);
}
#endif
)";
}

// In coverage mode a u of 2 or more selects the atlas: 2.3 reads it at 0.3. Glyphs and coloured
// sprites can thus share one draw call without a change of uMode.
std::string Ui() {
    // The corner cut uses the signed distance d to a rounded rectangle, blended over about a pixel
    // on each side of the edge. The radius is held to the shorter half side. Fill turns the
    // position into f from 0 to 1 and drops what lies beyond the amount: method 1 with 0.25 keeps
    // the left quarter. Methods from 3 up sweep around the centre from straight up and ignore the
    // origin. A packed w of 3 means origin 1, clockwise.
    return R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aLocal;  // xy: position from the rectangle's centre, zw: half size
layout(location = 5) in vec4 aShape;  // x: corner radius, y: fill method, z: fill amount, w: origin + 2 * clockwise
uniform mat4 uProj;
out vec4 vColor;
out vec2 vUv;
out vec4 vLocal;
out vec4 vShape;
void main() {
    vColor = aColor;
    vUv = aUv;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = uProj * vec4(aPos, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D uTex;
uniform sampler2D uAtlas;  // the sprite atlas, for u from 2 up in coverage mode
uniform int uMode;  // 0: colour texture, 1: coverage in the red channel (glyphs)
in vec4 vColor;
in vec2 vUv;
in vec4 vLocal;
in vec4 vShape;
out vec4 oColor;
void main() {
    vec4 c;
    if (uMode == 1 && vUv.x >= 2.0) {
        c = vColor * texture(uAtlas, vUv - vec2(2.0, 0.0));
    } else {
        vec4 t = texture(uTex, vUv);
        c = vColor * (uMode == 1 ? vec4(1.0, 1.0, 1.0, t.r) : t);
    }
    vec2 p = vLocal.xy;
    vec2 half_ = vLocal.zw;
    float r = min(vShape.x, min(half_.x, half_.y));
    if (r > 0.0) {
        vec2 q = abs(p) - (half_ - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        float aa = max(fwidth(d), 0.0001);
        c.a *= 1.0 - smoothstep(-aa, aa, d);
    }
    int method = int(vShape.y + 0.5);
    if (method > 0) {
        float amount = vShape.z;
        float origin = mod(vShape.w, 2.0);
        bool clockwise = vShape.w >= 2.0;
        float f;
        if (method == 1) f = p.x / max(half_.x, 0.0001) * 0.5 + 0.5;
        else if (method == 2) f = p.y / max(half_.y, 0.0001) * 0.5 + 0.5;
        else {
            f = atan(p.x, p.y) / 6.2831853;
            f = fract(f + 1.0);
            if (!clockwise) f = 1.0 - f;
        }
        if (method < 3 && origin > 0.5) f = 1.0 - f;
        if (f > amount) discard;
    }
    if (c.a <= 0.002) discard;
    oColor = c;
}
#endif
)";
}

}  // namespace eng::view::shaders
