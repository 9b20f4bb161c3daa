#pragma once
// A canvas: the root of an interface tree. Every element below it (objects with a RectTransform)
// is laid out in its units, and every Graphic below it is drawn by the view.
//
// How the view reads a canvas (nothing here draws):
// - Canvas::RootCanvases() lists the enabled root canvases in draw order: world-space canvases
//   first (draw them with the 3D scene, depth-tested), then screen canvases by sortingOrder, each
//   over the ones before.
// - CollectDrawList() gives the canvas's graphics back to front: depth first in sibling order,
//   a parent before its children, later siblings over earlier ones. Each item carries the
//   graphic's rectangle in its own units and the matrix to canvas units; CanvasToScreen (screen
//   canvas, pixels with origin top-left) or CanvasToWorld (world-space canvas) takes a corner on.
//   RectTransform::ScreenCorners/WorldCorners give the same four corners directly.
// - Tint a graphic by its Selectable's tint() when it is one's targetGraphic.
// The event system hit-tests in exactly the reverse of this order.
//
// Nested canvases are not separate roots: a Canvas below another canvas lays out as a plain
// element of the outer one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Camera;
class Graphic;
struct Ray;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
// ScaleWithShorterSide: the screen's shorter side spans the reference's shorter side, so a phone
// held either way shows the interface at one size (the width in portrait, the height in
// landscape), never below minScaleFactor (tiny windows keep readable texts and lay out more
// room instead).
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ScaleWithShorterSide };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;  // higher draws over lower (within the same render mode)
    // Screen canvases: how canvas units map to pixels.
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0 follow the width, 1 follow the height
    float constantScaleFactor = 1.0f;
    float minScaleFactor = 0.0f;  // ScaleWithShorterSide only
    // World-space canvases: the camera whose screen points are turned into rays (the main camera
    // when empty).
    Ref<Camera> worldCamera;

    // Pixels per canvas unit of a screen canvas (1 on a world-space canvas).
    float scaleFactor() const;
    bool isRootCanvas() const;
    Camera* eventCamera() const;
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    // The canvas's own rectangle: the whole screen in canvas units on a screen canvas, the own
    // RectTransform's size on a world-space canvas.
    Rect rect() const;

    vec2 CanvasToScreen(vec2 p) const;
    vec3 CanvasToWorld(vec2 p) const;
    // From canvas units (z = 0) to world; identity-based pixels with z = 0 on a screen canvas.
    mat4 canvasToWorldMatrix() const;
    // The screen point in canvas units; false when its ray misses a world-space canvas's plane.
    bool ScreenToCanvas(vec2 screen, vec2& p, float* distance = nullptr) const;

    struct DrawItem {
        Graphic* graphic;
        mat3 toCanvas;  // the graphic's units (pivot origin) to canvas units
        Rect rect;      // in the graphic's units
    };
    // Active, enabled graphics with a rectangle, back to front.
    void CollectDrawList(std::vector<DrawItem>& out) const;
    static std::vector<Canvas*> RootCanvases();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace eng
