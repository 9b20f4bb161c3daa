#include <chrono>
#include <optional>

#include "app/FrameStats.h"
#include "app/Runner.h"
#include "app/Signals.h"
#include "app/Startup.h"
#include "app/WorldCheckRun.h"
#include "app/bot/Autoplay.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

int RunHeadless(const RunOptions& options) {
    // The screen the run lays out for, as a window of that size would (the screen check reads it).
    eng::Screen::width = options.width;
    eng::Screen::height = options.height;
    if (!StartGame(options)) return 1;
    std::optional<WorldCheckRun> check;
    if (options.check) check.emplace();
    int frames = options.frames < 0 ? 600 : options.frames;
    int played = 0;
    bool failed = false;
    FrameStats stats;
    while (played < frames && !failed && !eng::Application::quitRequested && !QuitSignal()) {
        if (options.autoplay) AutoplayStep(options);
        auto start = std::chrono::steady_clock::now();
        StepGame(options, options.dt);
        if (options.stats)
            stats.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                      0, 0);
        ++played;
        failed = check && !check->AfterFrame();
    }
    if (QuitSignal()) eng::Log::Info("stopping on " + SignalName(QuitSignal()));
    if (options.autoplay) AutoplayPrintSummary("end");
    // A failed check ends the run as any end does (the focus-loss save included), so the data
    // folder holds the moment it failed at and a next run can go on from there.
    if (check && !check->End()) failed = true;
    StopGame();
    eng::Log::Info("headless run ended after " + std::to_string(played) + " frames");
    if (options.stats) stats.Print();
    return failed ? WorldCheckRun::kFailedExitCode : 0;
}
