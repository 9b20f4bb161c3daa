#include "app/Runner.h"
#include "app/Startup.h"
#include "app/bot/Autoplay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

int RunHeadless(const RunOptions& options) {
    if (!StartGame(options)) return 1;
    int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames && !eng::Application::quitRequested; ++i) {
        if (options.autoplay) AutoplayStep(options);
        StepGame(options, options.dt);
    }
    if (options.autoplay) AutoplayPrintSummary("end");
    StopGame();
    eng::Log::Info("headless run ended after " + std::to_string(frames) + " frames");
    return 0;
}
