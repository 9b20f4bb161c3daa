#pragma once
// The developer's frame-rate line, at the left edge just above the cheat button, over
// everything, only while the record's debugMode is set (font size 40, smaller on a screen too
// narrow for it): application version, A/B variant, this frame's rate, the average since the overlay was
// created, and the game time it has been running, as
//   "1.0.0 Control FPS: 59 AVG: 60   time: 12.3".
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class ShowFPS : public eng::Component {
  public:
    static constexpr float kFontSize = 40;
    // Where the line's bottom sits, in HUD units from the screen's bottom edge (the HUD follows
    // the screen height, 720 units): the top of the cheat button below it.
    static constexpr float kLineAboveBottom = 190;

    float time = 0;         // game seconds since the overlay's creation
    int avgFrameRate = 0;   // frames since creation / real seconds since creation
    static inline float fps = 0;  // 1 / this frame's real time

    void Awake() override;
    void Update() override;
    // The line as drawn this frame (empty while debugMode is clear).
    const std::string& line() const { return line_; }

  private:
    int64_t startFrame_ = 0;
    double startSeconds_ = 0;
    std::string line_;
};
