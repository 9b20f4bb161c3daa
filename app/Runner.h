#pragma once
// How the program runs: options from the command line, and the two front ends.
#include <cstdint>
#include <string>

struct RunOptions {
    bool headless = false;
    bool autoplay = false;
    int frames = -1;          // stop after this many frames (-1: until the window closes)
    float dt = 1.0f / 60.0f;  // fixed frame time of headless runs
    bool fixedDt = false;     // --dt given: a windowed run steps at dt too, so its frames repeat
    uint64_t seed = 0;        // 0: seed from the clock
    std::string dataDir;      // empty: the default data folder
    std::string contentDir;   // designer content to run on; empty: the built-in content folder
    std::string screenshot;   // windowed: write a PNG of the last frame here
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool developer = false;   // the loader shows the developer panel
    double utcStart = 0;      // a stepped clock's start (Unix seconds); 0 = now
    bool check = false;       // the world check after every game minute (app/WorldCheckRun.h)
    bool stats = false;       // print the run's frame figures at its end (app/FrameStats.h)
    std::string scene;        // windowed: a scripted scene for screenshots (app/ScreenshotScene.h)
    bool capture = false;     // pictures for the shop: no advertisement stand-ins, no AD tags
    std::string editor;       // the island to open in the island editor; empty: play

    // A run at a fixed frame time (headless, or windowed with --dt) keeps its own clock: it starts
    // at utcStart (or now) and moves with the frames, so the same seed and frames play the same
    // game in either front end.
    bool SteppedClock() const { return headless || fixedDt; }
};

// Fixed frame time, no window; the log goes to standard output.
int RunHeadless(const RunOptions& options);
// SDL2/OpenGL window; the mouse acts as the touch pointer.
int RunWindowed(const RunOptions& options);
// The island editor on options.editor (app/editor/RunEditor.cpp).
int RunEditor(const RunOptions& options);
