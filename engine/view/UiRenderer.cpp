/*
 * Turns the interface canvases, the frame's labels and a full-screen colour into batches of
 * textured quads drawn with one shader. DrawCanvas collects a canvas's draw list and passes each
 * graphic to ImageQuads or TextQuads, which compute corners and texture coordinates; Quad moves
 * the corners to target space and appends them to verts_. Flush uploads and draws verts_ with the
 * texture and mode last set by Bind, so a caller flushes before it binds something else. Batches
 * are never reordered, which keeps overlapping graphics in draw order. The public draw methods set
 * the blend and depth state and flush before they change it back.
 */
#include "engine/view/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/view/TextLayout.h"

namespace eng::view {

namespace {
// The third component 1 makes the matrix's third column, its translation, take effect on the
// point.
vec2 Apply(const mat3& m, vec2 p) {
    return vec2(m * vec3(p, 1.0f));
}

// Searches the selectables on the graphic's own object for the first one that targets it. A
// selectable without a target graphic counts as targeting the first Graphic on its object. White
// means no tint, since the result is multiplied into the graphic's colour.
vec4 TintOf(Graphic& g) {
    for (Selectable* s : g.object().GetComponents<Selectable>()) {
        Graphic* target = s->targetGraphic.get();
        if (!target) target = s->object().GetComponent<Graphic>();
        if (target == &g) return s->tint();
    }
    return vec4(1.0f);
}
}  // namespace

// Needs a current GL context. The cache is kept by pointer, so it must outlive this renderer. Only
// a shader failure makes this return false.
bool UiRenderer::Init(bool gles, GpuCache& cache, const std::string& fontPath) {
    cache_ = &cache;
    if (!shader_.Build("ui", shaders::Ui(), gles)) return false;
    font_.Load(fontPath);  // a missing font is logged; everything but text still draws
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Locations and float counts must follow the member order of Vertex: pos, color, uv, local,
    // shape. Each offset is the sum of the sizes before it times 4 bytes, so they run 0, 12, 28,
    // 36, 52 in a vertex of 68 bytes. A new member needs an entry in both arrays and a higher loop
    // count.
    const int locs[5] = {0, 2, 3, 4, 5};
    const int sizes[5] = {3, 4, 2, 4, 4};
    size_t off = 0;
    for (int i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(GLuint(locs[i]));
        glVertexAttribPointer(GLuint(locs[i]), sizes[i], GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(off));
        off += size_t(sizes[i]) * 4;
    }
    glBindVertexArray(0);
    return true;
}

// The GL context that made these objects must still be current here; View::Close sees to that by
// replacing its Impl before it deletes the context.
UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::Bind(GLuint texture, int mode) {
    if (texture == boundTex_ && mode == boundMode_) return;
    // The caller flushes before switching; see Flush.
    boundTex_ = texture;
    boundMode_ = mode;
}

// Draws the pending quads with the texture and mode of the last Bind, using whichever uProj was
// set last, so both must still be those the quads were made for. An empty batch returns before
// touching any GL state or the statistics.
void UiRenderer::Flush(DrawStats& stats) {
    if (verts_.empty()) return;
    // Quads are four corners; expand to two triangles each.
    std::vector<Vertex>& tris = tris_;
    tris.clear();
    // Six vertices for every four: 100 quads are 400 corners and become 600 vertices, or 200
    // triangles.
    tris.reserve(verts_.size() / 4 * 6);
    for (size_t i = 0; i + 3 < verts_.size(); i += 4)
        for (int k : {0, 1, 2, 0, 2, 3}) tris.push_back(verts_[i + size_t(k)]);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The whole store is given anew at each flush, so the buffer fits a batch of any size.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(tris.size() * sizeof(Vertex)), tris.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, boundTex_);
    shader_.Set("uMode", boundMode_);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(tris.size()));
    ++stats.drawCalls;
    stats.triangles += long(tris.size() / 3);
    verts_.clear();
}

// Corners come in the order lower left, upper left, upper right, lower right as seen in canvas
// space with y up. The uv and local arrays use the same order, so a caller that changes one must
// change all.
void UiRenderer::Quad(const vec2 corners[4], const vec2 uv[4], vec4 color, vec2 halfSize, vec4 shape) {
    // Local coordinates run from -half to +half across the quad (for corners and fills).
    const vec2 local[4] = {{-halfSize.x, -halfSize.y},
                           {-halfSize.x, halfSize.y},
                           {halfSize.x, halfSize.y},
                           {halfSize.x, -halfSize.y}};
    for (int i = 0; i < 4; ++i) {
        // The transform is done here rather than by a uniform, so that quads of canvases with
        // different matrices can share a draw call. The fourth component is dropped, which suits
        // matrices that only move, turn and scale.
        vec3 p = vec3(toTarget_ * vec4(corners[i], 0.0f, 1.0f));
        verts_.push_back({p, color, uv[i], vec4(local[i], halfSize), shape});
    }
}

void UiRenderer::ImageQuads(Image& img, const mat3& m, const Rect& r0, vec4 color, const vec4* atlasUv) {
    Rect r = r0;
    // The texture is looked up even when atlasUv is given, because preserveAspect needs the
    // picture's own width and height.
    std::shared_ptr<Texture> tex = img.sprite;
    if (!tex && !img.spriteName.empty()) tex = Sprites::Find(img.spriteName);
    if (tex && img.preserveAspect && tex->height() > 0 && r.height > 0) {
        float aspect = float(tex->width()) / float(tex->height());
        // Shrinks the longer side and centres the result. A square picture in a 200 by 100 rect
        // has aspect 1 against 2, so the width becomes 100 and x moves right by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    vec2 c[4] = {Apply(m, {r.x, r.y}), Apply(m, {r.x, r.y + r.height}),
                 Apply(m, {r.x + r.width, r.y + r.height}), Apply(m, {r.x + r.width, r.y})};
    // Texture rows are stored bottom-up: v = 0 is the bottom of the picture. Plain panels sample
    // the font atlas's white patch (see DrawCanvas).
    vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (atlasUv) {
        // Atlas pictures go with the texts and panels; u from 2 up tells the shader (see Ui()).
        const vec4& a = *atlasUv;
        // A region from u 0.25 to 0.5 is sent as 2.25 to 2.5; v stays as it is.
        vec2 lo(a.x + 2.0f, a.y), hi(a.z + 2.0f, a.w);
        uv[0] = lo;
        uv[1] = {lo.x, hi.y};
        uv[2] = hi;
        uv[3] = {hi.x, lo.y};
    } else if (!tex) {
        // All four corners get the same point, with one number for both u and v, so the whole quad
        // samples a single spot. Without a font the white texture is bound instead, where 0.5
        // serves as well as any other point.
        for (vec2& u : uv) u = vec2(font_.loaded() ? font_.whiteU() : 0.5f);
    }
    // The four values are corner radius, fill method, fill amount and fill flags. Method 0 with
    // amount 1 stands for an image that is not filled.
    vec4 shape(img.cornerRadius, 0, 1, 0);
    if (img.type == ImageType::Filled) {
        // Any method other than Horizontal and Vertical is sent as 3.
        int method = img.fillMethod == FillMethod::Horizontal ? 1
                     : img.fillMethod == FillMethod::Vertical ? 2
                                                              : 3;
        // The last value packs two choices: 1 for a non-zero origin plus 2 for clockwise, so an
        // image with both sends 3.
        shape = vec4(img.cornerRadius, float(method), std::clamp(img.fillAmount, 0.0f, 1.0f),
                     float(img.fillOrigin != 0 ? 1 : 0) + (img.fillClockwise ? 2.0f : 0.0f));
    }
    Quad(c, uv, color, vec2(r.width, r.height) * 0.5f, shape);
}

template <class T>
void UiRenderer::TextQuads(const T& t, const mat3& m, const Rect& r, vec4 color, float ppu) {
    // These tests also protect the arithmetic below, which divides by a value derived from the
    // font size.
    if (!font_.loaded() || t.text.empty() || t.fontSize <= 0) return;
    float size = t.fontSize;
    // Glyphs are rasterised at px pixels but placed in canvas units. A text of size 20 rasterised
    // at 40 pixels gives a unit of 0.5, and font measures are multiplied by that.
    int px = RasterSize(size, ppu);
    float unit = size / float(px);  // canvas units per raster pixel
    std::vector<uint32_t> cps = DecodeUtf8(t.text);
    // SizeText may choose another size to suit the rect, so size, px and unit are all taken again
    // from its answer. The compile-time test keeps this branch out of the label version, whose
    // struct holds only the fields read below.
    if constexpr (std::is_same_v<T, Text>) {
        FontMetricsAt metrics{[&](uint32_t cp, int p) { return font_.Get(cp, p).advance; },
                              [&](int p) { return font_.LineHeight(p); }};
        TextSize sized = SizeText(t, cps, vec2(r.width, r.height), ppu, metrics);
        size = sized.size;
        px = sized.pixels;
        unit = size / float(px);
    }

    // Lines are broken in raster pixels, the unit of the glyph advances, so the width is divided
    // by unit: 300 canvas units at 0.5 are 600 pixels.
    std::vector<TextLine> lines =
        BreakLines(cps, r.width / unit, t.wrap, [&](uint32_t cp) { return font_.Get(cp, px).advance; });
    using Line = TextLine;
    float lineH = font_.LineHeight(px) * t.lineSpacing;
    float asc = font_.Ascender(px);
    // Spacing counts between lines but not after the last. Three lines of height 40 with spacing
    // 1.5 take 60 + 60 + 40 = 160 pixels.
    float total = lineH * float(lines.size() - 1) + font_.LineHeight(px);
    // Relies on TextAnchor being numbered row by row, three to a row. Value 5 gives column 2 and
    // row 1, which is right and middle.
    int a = int(t.alignment);
    int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float top = r.y + r.height;
    // The y axis points up and blockTop is the block's upper edge. A text taller than its rect
    // therefore runs out below when aligned to the top, above when aligned to the bottom, and
    // equally both ways in the middle.
    float blockTop = row == 0 ? top : row == 1 ? r.y + r.height / 2 + total * unit / 2 : r.y + total * unit;
    float outline = t.outlineWidth;
    // Eight directions around the glyph; 0.7 is about the cosine of 45 degrees, so the diagonal
    // copies lie nearly as far out as the straight ones.
    const vec2 offsets[9] = {{-1, 0},       {1, 0},        {0, -1},      {0, 1}, {-0.7f, -0.7f},
                             {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}, {0, 0}};
    int passes = outline > 0 ? 2 : 1;
    // The outline of the whole text is laid down before any of its fill. Outlining glyph by glyph
    // would let one letter's outline cover the edge of the letter before it.
    for (int pass = 0; pass < passes; ++pass) {
        bool outlinePass = passes == 2 && pass == 0;
        // The outline fades with the text: an outline alpha of 0.85 under a text alpha of 0.5
        // gives 0.425.
        vec4 c = outlinePass ? vec4(vec3(t.outlineColor), t.outlineColor.a * color.a) : color;
        for (size_t li = 0; li < lines.size(); ++li) {
            const Line& L = lines[li];
            float lw = L.width * unit;
            float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - lw) / 2 : r.x + r.width - lw;
            float baseline = blockTop - (asc + lineH * float(li)) * unit;
            // The line starts on a whole raster pixel, measured from the canvas origin, to keep
            // the glyphs sharp. With a unit of 0.5, a start of 10.3 is 20.6 pixels, rounds to 21
            // and becomes 10.5.
            float pen = std::round(x0 / unit) * unit;
            // Zero means no glyph yet. Starting afresh on each line keeps kerning from reaching
            // across a line break.
            uint32_t prev = 0;
            for (size_t i = L.begin; i < L.end; ++i) {
                uint32_t cp = cps[i];
                if (prev) pen += font_.Kerning(prev, cp, px) * unit;
                prev = cp;
                const Glyph& g = font_.Get(cp, px);
                // A glyph without a bitmap, such as a space, adds no quad but still moves the pen
                // below.
                if (g.width > 0) {
                    // g.top is the height of the bitmap's upper edge above the baseline. With top
                    // 10 and height 13 the quad begins 3 pixels under the baseline, as for a
                    // letter with a tail.
                    float gx = pen + float(g.left) * unit, gy = baseline + float(g.top - g.height) * unit;
                    float gw = float(g.width) * unit, gh = float(g.height) * unit;
                    // Here v0 belongs to the upper corners: glyph rows run top-down in the atlas,
                    // the reverse of pictures.
                    const vec2 uv[4] = {{g.u0, g.v1}, {g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}};
                    int n = outlinePass ? 8 : 1;
                    for (int k = 0; k < n; ++k) {
                        vec2 o = outlinePass ? offsets[k] * outline : vec2(0.0f);
                        vec2 q[4] = {Apply(m, {gx + o.x, gy + o.y}), Apply(m, {gx + o.x, gy + gh + o.y}),
                                     Apply(m, {gx + gw + o.x, gy + gh + o.y}),
                                     Apply(m, {gx + gw + o.x, gy + o.y})};
                        Quad(q, uv, c, vec2(gw, gh) * 0.5f, vec4(0));
                    }
                }
                pen += g.advance * unit;
            }
        }
    }
}

void UiRenderer::DrawCanvas(Canvas& canvas, bool world, int height, DrawStats& stats) {
    canvas_ = &canvas;
    world_ = world;
    // Canvas units to world (world-space canvas) or to screen pixels, origin top-left: every
    // canvas of a kind shares the projection, so their quads join one batch.
    toTarget_ = canvas.canvasToWorldMatrix();
    // The list is a member so that its storage is reused from canvas to canvas.
    std::vector<Canvas::DrawItem>& items = items_;
    items.clear();
    canvas.CollectDrawList(items);
    if (items.empty()) return;
    // Raster size of texts: pixels per canvas unit where the canvas is seen.
    float ppu = canvas.scaleFactor();
    if (world) {
        mat4 cw = canvas.canvasToWorldMatrix();
        // The length of the first matrix column is the world size of one canvas unit.
        float unitWorld = glm::length(vec3(cw[0]));
        Camera* cam = canvas.eventCamera();
        if (cam) {
            // The distance is taken to the canvas's origin, so all its texts share one scale. The
            // lower bound of 0.5 keeps the raster size from growing without limit when the camera
            // stands at the canvas.
            float dist = std::max(glm::length(vec3(cw[3]) - cam->transform().position()), 0.5f);
            // The divisor is the height of the view at that distance in world units. A 1080 pixel
            // view with a 60 degree field of view at distance 2 is about 2.31 units high, hence
            // about 468 pixels per unit; a canvas unit of 0.01 then covers about 4.7 pixels.
            float pxPerWorld = float(height) / (2.0f * std::tan(glm::radians(cam->fieldOfView) / 2) * dist);
            ppu = unitWorld * pxPerWorld;
        }
    }
    GLuint white = cache_->WhiteTexture();
    for (const Canvas::DrawItem& it : items) {
        Graphic& g = *it.graphic;
        vec4 color = g.color * TintOf(g);
        // An alpha this low is about half a step of an 8-bit channel, so the quad would hardly
        // change a pixel.
        if (color.a <= 0.002f) continue;
        if (auto* img = dynamic_cast<Image*>(&g)) {
            std::shared_ptr<Texture> sprite = img->sprite;
            vec4 region;
            // The atlas is used only for an image that names its sprite and has no texture of its
            // own, and only with a font loaded, because such pictures are drawn in the font
            // atlas's batch.
            bool inAtlas = !sprite && !img->spriteName.empty() && font_.loaded() &&
                           Sprites::AtlasRegion(img->spriteName, region);
            if (!sprite && !inAtlas && !img->spriteName.empty()) sprite = Sprites::Find(img->spriteName);
            // Plain panels and atlas pictures go with the texts (font atlas, coverage mode, the
            // sprite atlas beside it) so a panel full of labels and icons stays one draw; other
            // pictures need their own texture.
            bool plain = !sprite && font_.loaded();
            // A named sprite that cannot be found also ends up plain and is drawn as a panel in
            // its colour. White with mode 0 is left for the case without a font.
            GLuint tex = sprite ? cache_->Texture(sprite) : plain ? font_.atlas() : white;
            int mode = plain ? 1 : 0;
            // The waiting quads belong to the old texture and mode, so they must be drawn before
            // Bind replaces them.
            if (tex != boundTex_ || boundMode_ != mode) Flush(stats);
            Bind(tex, mode);
            ImageQuads(*img, it.toCanvas, it.rect, color, inAtlas ? &region : nullptr);
        } else if (auto* text = dynamic_cast<Text*>(&g)) {
            if (!font_.loaded()) continue;
            // Read before TextQuads, since its glyph lookups are what can start the atlas over.
            int gen = font_.generation();
            if (font_.atlas() != boundTex_ || boundMode_ != 1) Flush(stats);
            Bind(font_.atlas(), 1);
            TextQuads(*text, it.toCanvas, it.rect, color, ppu);
            // The atlas started over mid-text: every glyph waiting in the batch points at the old
            // atlas, so the batch is skipped for this frame (the next one rasterises afresh).
            if (font_.generation() != gen) verts_.clear();
        }
    }
}

// Must run before the first DrawCanvas of a kind: it selects the program that Flush later gives
// uMode and draws with.
void UiRenderer::BeginCanvases(const mat4& proj) {
    shader_.Use();
    shader_.Set("uProj", proj);
    shader_.Set("uTex", 0);
    // The sprite atlas waits on unit 1 for the pictures batched with the texts.
    std::shared_ptr<Texture> atlas = Sprites::Atlas();
    glActiveTexture(GL_TEXTURE1);
    // Without a sprite atlas the white texture fills the slot, so the sampler on unit 1 has a
    // texture to read.
    glBindTexture(GL_TEXTURE_2D, atlas ? cache_->Texture(atlas) : cache_->WhiteTexture());
    // Back to unit 0 before any other texture is bound, or the next bind would replace the atlas
    // on unit 1.
    glActiveTexture(GL_TEXTURE0);
    shader_.Set("uAtlas", 1);
}

void UiRenderer::DrawWorldCanvases(const mat4& viewProj, int width, int height, DrawStats& stats) {
    glEnable(GL_DEPTH_TEST);
    // The scene hides canvases behind it, but the quads write no depth. Graphics of one canvas lie
    // in the same plane, so depth writes would make them fight instead of following their draw
    // order.
    glDepthMask(GL_FALSE);
    // Canvases can be seen from behind, and the flip in the screen projection reverses the
    // winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own source factor of one so that coverage adds up properly. Half-transparent
    // paint over an opaque pixel gives 0.5 + 0.5 = 1; with the colour's factors it would give 0.25
    // + 0.5 = 0.75 and leave a hole in the alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    BeginCanvases(viewProj);
    for (Canvas* c : Canvas::RootCanvases())
        if (c->renderMode == RenderMode::WorldSpace) DrawCanvas(*c, true, height, stats);
    // The last batch is still waiting and has to be drawn under this blend and depth state.
    Flush(stats);
    // Must be turned on again, because the depth mask also stops glClear from clearing the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Without the depth test, the order of the root canvases and of their items alone decides what
// lies on top.
void UiRenderer::DrawScreenCanvases(int width, int height, DrawStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Screen pixels, origin top-left.
    BeginCanvases(glm::orthoLH_NO(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f));
    for (Canvas* c : Canvas::RootCanvases())
        if (c->renderMode != RenderMode::WorldSpace) DrawCanvas(*c, false, height, stats);
    Flush(stats);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void UiRenderer::DrawLabels(int width, int height, DrawStats& stats) {
    std::vector<GuiLabel> labels = Gui::CurrentLabels();
    if (labels.empty() || !font_.loaded()) return;
    struct LabelText {  // the fields TextQuads reads
        std::string text;
        float fontSize;
        TextAnchor alignment = TextAnchor::UpperLeft;
        vec4 outlineColor{0, 0, 0, 0.85f};
        float outlineWidth = 1.5f;
        bool wrap = false;
        float lineSpacing = 1.0f;
    };
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    shader_.Set("uProj", glm::orthoLH_NO(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f));
    shader_.Set("uTex", 0);
    // The matrix built for each label already yields screen pixels, so the matrix left by the last
    // canvas must not apply.
    toTarget_ = mat4(1.0f);
    Flush(stats);
    Bind(font_.atlas(), 1);
    for (const GuiLabel& l : labels) {
        // Label units: x right, y up from its top-left corner, so the flip lands on screen pixels.
        mat3 m(1.0f);
        m[1][1] = -1.0f;
        m[2] = vec3(l.position, 1.0f);
        LabelText t{l.text, l.fontSize};
        // The rect hangs below the label's position, with its top at y = 0, so upper-left text
        // starts there. At size 20 it spans -80 to 0, and a point at y = -20 of a label at (100,
        // 50) lands on screen row 70. The width does not break lines, since wrap is off.
        TextQuads(t, m, Rect{0, -l.fontSize * 4, float(width), l.fontSize * 4}, l.color, 1.0f);
    }
    Flush(stats);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void UiRenderer::DrawFullScreen(vec4 color, int width, int height, DrawStats& stats) {
    if (color.a <= 0.002f) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    shader_.Set("uProj", mat4(1.0f));
    shader_.Set("uTex", 0);
    Flush(stats);
    Bind(cache_->WhiteTexture(), 0);
    // These corners are already clip coordinates and the projection is the identity, so the quad
    // covers the target whatever its size. They skip Quad to stay clear of toTarget_.
    const vec3 p[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    for (vec3 q : p) verts_.push_back({q, color, vec2(0), vec4(0, 0, 1, 1), vec4(0)});
    Flush(stats);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    (void)width;
    (void)height;
}

}  // namespace eng::view
