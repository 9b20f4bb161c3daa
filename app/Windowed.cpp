// The desktop front end: a window, real frame times (or the fixed step of --dt), the same start-up
// as the headless runner.
//
// MEADOWHIVE_DEMO=1 shows the view's demo scene (app/demo) alone, without the game;
// MEADOWHIVE_DEMO=stress shows the large island (2,000 flowers, 200 bees, 500 honey balls) and
// prints the frame figures at the end, as --stats does for any run.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#ifdef MEADOWHIVE_HAS_VIEW
#include <imgui.h>
#endif

#include "app/FrameStats.h"
#include "app/Runner.h"
#include "app/Signals.h"
#include "app/ScreenshotScene.h"
#include "app/Startup.h"
#include "app/WorldCheckRun.h"
#include "app/bot/Autoplay.h"
#include "app/demo/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "frame/CheatsManager.h"
#ifdef MEADOWHIVE_HAS_VIEW
#include "engine/view/DevPanels.h"
#include "engine/view/View.h"
#endif

#ifdef MEADOWHIVE_HAS_VIEW
namespace {
// The cheat panel's operations in the developer window, while the game scene has its cheats.
void CheatButtons() {
    CheatsManager* cheats = CheatsManager::Existing();
    if (!cheats) return;
    ImGui::Separator();
    if (ImGui::Button("speed 60")) cheats->SetSpeed4();
    ImGui::SameLine();
    if (ImGui::Button("speed 15")) cheats->SetSpeed1();
    if (ImGui::Button("add gold")) cheats->AddGold();
    ImGui::SameLine();
    if (ImGui::Button("next island")) cheats->NextLevel();
    if (ImGui::Button("reset game")) cheats->ResetGame();
}
}  // namespace

int RunWindowed(const RunOptions& options) {
    const char* demoEnv = std::getenv("MEADOWHIVE_DEMO");
    std::string demo = demoEnv ? demoEnv : "";
    bool stress = demo == "stress";

    eng::view::View view;
    eng::view::ViewOptions vo;
    vo.width = options.width;
    vo.height = options.height;
    vo.fullscreen = options.fullscreen;
    vo.vsync = !stress;
    if (!view.Open(vo)) return 1;
    // An asked-for demo runs alone (no game scenes under it); otherwise the game starts as it
    // does headless.
    if (demo.empty() && !StartGame(options)) return 1;
    if (!demo.empty()) eng::Random::SetSeed(options.seed ? options.seed : 7);

    if (!demo.empty()) {
        DemoSceneSize size;
        if (stress) size = {2000, 200, 500, 34.0f};
        size.fpsLabel = options.developer;
        BuildDemoScene(size);
        eng::Log::Info(stress ? "showing the large demo island" : "showing the demo scene");
    }

    // Developer builds get a panel with the view's figures and switches.
    int panel = 0;
    if (options.developer)
        panel = eng::view::AddImGuiPanel([&view] {
            const eng::view::DrawStats& s = view.stats();
            // Top right, clear of the HUD and the cheat panel on the left.
            ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x - 10, 120), ImGuiCond_FirstUseEver,
                                    ImVec2(1, 0));
            ImGui::Begin("View", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
            ImGui::Text("%.1f ms a frame", double(view.frameSeconds()) * 1000.0);
            ImGui::Text("%d draw calls, %ld triangles", s.drawCalls, s.triangles);
            ImGui::Text("%d renderers, %d particles", s.renderers, s.particles);
            // The shadows switch goes through the cheats, so both panels agree on its state.
            bool shadows = eng::RenderSettings::shadowDistance > 0;
            CheatsManager* cheats = CheatsManager::Existing();
            if (ImGui::Checkbox("shadows", &shadows)) {
                if (cheats && cheats->shadowsOn != shadows)
                    cheats->ToggleShadows();
                else
                    eng::RenderSettings::shadowDistance = shadows ? 100.0f : 0.0f;
            }
            ImGui::Checkbox("fog", &eng::RenderSettings::fog);
            CheatButtons();
            ImGui::End();
        });

    std::optional<WorldCheckRun> check;
    if (options.check && demo.empty()) check.emplace();
    bool failed = false;

    FrameStats figures;
    bool stats = options.stats || stress;
    float dt = options.fixedDt ? options.dt : 1.0f / 60.0f;
    int frame = 0;
    while ((options.frames < 0 || frame < options.frames) && !failed) {
        if (!view.PumpEvents() || eng::Application::quitRequested || QuitSignal()) break;
        view.EnsureDrawSystem();
        if (options.autoplay && demo.empty()) AutoplayStep(options);  // the bot's hand on the pointer
        if (demo.empty()) ScreenshotSceneStep(options.scene, frame);
        StepGame(options, dt);  // the Draw stage draws the frame into the back buffer
        ++frame;
        failed = check && !check->AfterFrame();
        bool last = options.frames >= 0 && frame >= options.frames;
        if (last && !options.screenshot.empty()) view.SaveScreenshot(options.screenshot);
        view.Present();
        // Real time, cut to a quarter second after a stall; or the asked-for fixed step, which
        // makes a seeded windowed run play as the headless one does (screenshots of a moment).
        dt = options.fixedDt ? options.dt : view.frameSeconds();
        if (stats)
            figures.Add(double(view.busySeconds()) * 1000.0, view.stats().drawCalls, view.stats().triangles);
    }
    if (QuitSignal()) eng::Log::Info("stopping on " + SignalName(QuitSignal()));
    if (stats) figures.Print();
    std::fflush(stdout);
    if (panel) eng::view::RemoveImGuiPanel(panel);
    if (check) check->End();
    if (demo.empty()) StopGame();
    return failed ? WorldCheckRun::kFailedExitCode : 0;
}
#else
// A build without the view (MEADOWHIVE_VIEW=OFF) runs headless only.
int RunWindowed(const RunOptions&) {
    std::fprintf(stderr,
                 "meadowhive: this build has no window (built with MEADOWHIVE_VIEW=OFF); use --headless\n");
    return 1;
}
#endif
