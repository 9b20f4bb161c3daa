#include "app/Runner.h"
#include "app/Signals.h"
#include "app/Startup.h"
#include "app/bot/Autoplay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

int RunHeadless(const RunOptions& options) {
    if (!StartGame(options)) return 1;
    int frames = options.frames < 0 ? 600 : options.frames;
    int played = 0;
    for (; played < frames && !eng::Application::quitRequested && !QuitSignal(); ++played) {
        if (options.autoplay) AutoplayStep(options);
        StepGame(options, options.dt);
    }
    if (QuitSignal()) eng::Log::Info("stopping on " + SignalName(QuitSignal()));
    if (options.autoplay) AutoplayPrintSummary("end");
    StopGame();
    eng::Log::Info("headless run ended after " + std::to_string(played) + " frames");
    return 0;
}
