#include "platform/ShowFPS.h"

#include <algorithm>
#include <cstdio>

#include "data/PlayerDataManager.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Gui.h"

void ShowFPS::Awake() {
    startFrame_ = eng::Time::frameCount;
    startSeconds_ = eng::Time::unscaledTime;
}

void ShowFPS::Update() {
    time += eng::Time::deltaTime;
    line_.clear();
    const PlayerDataManager& r = Record();
    if (!r.debugMode) return;
    // Real time, so a paused game still shows its drawing rate.
    double seconds = eng::Time::unscaledTime - startSeconds_;
    avgFrameRate = seconds > 0 ? int(double(eng::Time::frameCount - startFrame_) / seconds) : 0;
    fps = eng::Time::unscaledDeltaTime > 0 ? 1.0f / eng::Time::unscaledDeltaTime : 0.0f;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.1f", double(time));
    line_ = r.appVersion + " " + r.abVersion + " FPS: " + std::to_string(int(fps)) +
            " AVG: " + std::to_string(avgFrameRate) + "   time: " + elapsed;
    // A narrow (phone) screen gets a smaller font so that the whole line fits its width (a
    // glyph of this font is about 0.55 of its size wide).
    float size = std::min(kFontSize, float(eng::Screen::width - 24) / (0.55f * float(line_.size())));
    float bottom = float(eng::Screen::height) * (1.0f - kLineAboveBottom / 720.0f) - 6.0f;
    eng::Gui::Label({12, bottom - size}, line_, size);
}
