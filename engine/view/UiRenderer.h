#pragma once
// Draws the interface canvases from engine/ui data: world-space canvases inside the 3D scene
// (depth-tested against it, facing wherever their objects face) and screen canvases on top, each
// graphic in the canvas's draw order (see engine/ui/Canvas.h). Plain images are rounded panels,
// texts are FreeType glyphs with an optional dark outline, filled images clip to their amount.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/view/Font.h"
#include "engine/view/GpuCache.h"
#include "engine/view/SceneRenderer.h"
#include "engine/view/Shader.h"

namespace eng {
class Image;
class Text;
struct Rect;
}  // namespace eng

namespace eng::view {

class UiRenderer {
  public:
    bool Init(bool gles, GpuCache& cache, const std::string& fontPath);
    ~UiRenderer();
    void DrawWorldCanvases(const mat4& viewProj, int width, int height, DrawStats& stats);
    void DrawScreenCanvases(int width, int height, DrawStats& stats);
    // A full-screen colour over everything (the screen fade when drawn by the view itself).
    void DrawFullScreen(vec4 color, int width, int height, DrawStats& stats);
    // The immediate-mode labels of this frame (eng::Gui), over everything.
    void DrawLabels(int width, int height, DrawStats& stats);
    Font& font() { return font_; }

  private:
    struct Vertex {
        vec3 pos;
        vec4 color;
        vec2 uv;
        vec4 local;
        vec4 shape;
    };
    // The shader and projection shared by the canvases of one kind (world or screen).
    void BeginCanvases(const mat4& proj);
    // Adds a canvas's quads to the pending batch; a batch is drawn when the texture or mode changes
    // and after the last canvas of its kind.
    void DrawCanvas(Canvas& c, bool world, int height, DrawStats& stats);
    void ImageQuads(Image& img, const mat3& m, const Rect& r, vec4 color, const vec4* atlasUv = nullptr);
    // T is a Text or anything with its fields (the immediate labels).
    template <class T>
    void TextQuads(const T& t, const glm::mat3& toCanvas, const Rect& r, vec4 color, float pixelsPerUnit);
    void Quad(const vec2 corners[4], const vec2 uv[4], vec4 color, vec2 halfSize, vec4 shape);
    void Bind(GLuint texture, int mode);
    void Flush(DrawStats& stats);

    Shader shader_;
    GpuCache* cache_ = nullptr;
    Font font_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> verts_;
    std::vector<Vertex> tris_;             // scratch of Flush
    std::vector<Canvas::DrawItem> items_;  // scratch of DrawCanvas
    GLuint boundTex_ = 0;
    int boundMode_ = 0;
    // The canvas being drawn: how canvas units become target coordinates.
    Canvas* canvas_ = nullptr;
    bool world_ = false;
    mat4 toTarget_{1.0f};
};

}  // namespace eng::view
