#pragma once
// Things an interface draws: images and texts. They are plain data for the view; the object's
// RectTransform says where (see Canvas.h for the order).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;
class RectTransform;
class Texture;  // engine/render

class Graphic : public Component {
  public:
    vec4 color{1.0f};
    // Hit by the pointer (blocks what lies under it, and counts for IsPointerOverUI).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

enum class ImageType { Simple, Sliced, Filled };
// Filled images show `fillAmount` of themselves: Horizontal from the left (origin 0) or right
// (origin 1), Vertical from the bottom (0) or top (1), Radial360 from the top (origin 0),
// clockwise unless told otherwise.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    std::shared_ptr<Texture> sprite;  // drawn when set
    std::string spriteName;           // else the view looks the picture up by name; a plain quad when empty
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;  // 0..1, used by Filled images (bars)
    bool preserveAspect = false;
    float cornerRadius = 0.0f;  // rounded plain panels, canvas units

    bool hasSprite() const { return sprite != nullptr || !spriteName.empty(); }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    std::string text;        // UTF-8 (Chinese texts included)
    std::string font;        // empty: the default font
    float fontSize = 14.0f;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    vec4 outlineColor{0, 0, 0, 1};
    float outlineWidth = 0.0f;  // canvas units; 0 = no outline
    bool wrap = true;           // wrap at the rectangle's width, else overflow
    float lineSpacing = 1.0f;
    // Above 0: the text shrinks to fit its box's width, down to this size (engine/ui/TextFit.h).
    float minFontSize = 0.0f;

    Text() { raycastTarget = false; }  // labels let touches through to what is under them
};

}  // namespace eng
