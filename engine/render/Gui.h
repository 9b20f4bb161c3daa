#pragma once
// Immediate-mode labels: text drawn for one frame only, straight onto the screen over everything
// (the developer frame-rate line). Call Gui::Label every frame the label should show, from any
// hook of that frame; the view draws the labels of the frame it is drawing. Headless nothing is
// drawn and the list never grows past one frame's labels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct GuiLabel {
    vec2 position{0.0f};  // top-left corner, screen pixels, origin top-left
    std::string text;     // UTF-8
    float fontSize = 20;  // pixels
    vec4 color{1.0f};
    int64_t frame = 0;
};

class Gui {
  public:
    static void Label(vec2 position, const std::string& text, float fontSize = 20, vec4 color = vec4(1.0f));
    // The labels given during the current frame.
    static std::vector<GuiLabel> CurrentLabels();
};

}  // namespace eng
