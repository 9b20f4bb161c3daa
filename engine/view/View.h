#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context. It turns SDL events into eng::Input
// (left mouse button or the first finger as the primary pointer, WASD/arrows and a gamepad's left
// stick as the move axis, keys), keeps eng::Screen at the drawable size (high-DPI aware), tells
// the World about focus changes, draws the scene and the interface at the Draw stage of every
// frame, fulfils screenshot requests and shows the developer panels (Dear ImGui).
//
// Use: Open, then per frame PumpEvents -> World::Frame (the Draw stage draws) -> Present.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/view/SceneRenderer.h"

namespace eng::view {

struct ViewOptions {
    std::string title = "Meadowhive";
    int width = 1280, height = 720;  // window size in screen coordinates
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // no visible window (benchmarks)
    std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

class View {
  public:
    View();
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // False, with one clear log line, when no window or GL context can be had.
    bool Open(const ViewOptions& options);
    void Close();
    // Feeds this frame's input; false once the window was closed.
    bool PumpEvents();
    // Adds the Draw-stage system to the current World (again after a World::Reset).
    void EnsureDrawSystem();
    // Draws the frame into the back buffer (the Draw stage calls this).
    void Draw();
    // Writes the back buffer as PNG (rows flipped to top-down). Call after Draw, before Present.
    bool SaveScreenshot(const std::string& path);
    // Draws the current scene again at `scale` times the screen's resolution (off screen) and
    // writes it as PNG. The interface is laid out for the larger screen, so it keeps its look.
    bool SaveScreenshot(const std::string& path, int scale);
    // The back buffer as RGBA rows, top row first (what SaveScreenshot writes).
    std::vector<uint8_t> ReadPixels(int& width, int& height);
    // Shows the frame and waits for the frame rate target (eng::Application::targetFrameRate).
    void Present();
    // Seconds since the previous Present (real time, for the next frame's dt).
    float frameSeconds() const { return frameSeconds_; }
    // The part of that spent working: from the end of the previous Present to the buffer swap,
    // without the wait for the frame-rate target (what a frame costs, not what it is capped at).
    float busySeconds() const { return busySeconds_; }
    const DrawStats& stats() const { return stats_; }
    void ToggleFullscreen();

  private:
    void DrawInto(unsigned framebuffer, int width, int height, DrawStats& stats);
    bool WritePng(const std::string& path, unsigned framebuffer, int width, int height);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    DrawStats stats_;
    float frameSeconds_ = 1.0f / 60.0f;
    float busySeconds_ = 0.0f;
};

}  // namespace eng::view
