#include <chrono>

#include "app/FrameStats.h"
#include "app/Runner.h"
#include "app/Startup.h"
#include "app/bot/Autoplay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

int RunHeadless(const RunOptions& options) {
    if (!StartGame(options)) return 1;
    int frames = options.frames < 0 ? 600 : options.frames;
    FrameStats stats;
    for (int i = 0; i < frames && !eng::Application::quitRequested; ++i) {
        if (options.autoplay) AutoplayStep(options);
        auto start = std::chrono::steady_clock::now();
        StepGame(options, options.dt);
        if (options.stats)
            stats.Add(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                0, 0);
    }
    if (options.autoplay) AutoplayPrintSummary("end");
    StopGame();
    eng::Log::Info("headless run ended after " + std::to_string(frames) + " frames");
    if (options.stats) stats.Print();
    return 0;
}
