// The desktop front end: a window, real frame times, the same start-up as the headless runner.
//
// MEADOWHIVE_DEMO=1 shows the view's demo scene (app/demo) alone, without the game;
// MEADOWHIVE_DEMO=stress shows the large island (2,000 flowers, 200 bees, 500 honey balls) and
// prints the frame figures at the end, as --stats does for any run.
#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/FrameStats.h"
#include "app/Runner.h"
#include "app/bot/Autoplay.h"
#include "app/Startup.h"
#include "app/demo/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/view/DevPanels.h"
#include "engine/view/View.h"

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
            ImGui::SetNextWindowPos(ImVec2(10, 200), ImGuiCond_FirstUseEver);
            ImGui::Begin("View");
            ImGui::Text("%.1f ms a frame", double(view.frameSeconds()) * 1000.0);
            ImGui::Text("%d draw calls, %ld triangles", s.drawCalls, s.triangles);
            ImGui::Text("%d renderers, %d particles", s.renderers, s.particles);
            bool shadows = eng::RenderSettings::shadowDistance > 0;
            if (ImGui::Checkbox("shadows", &shadows))
                eng::RenderSettings::shadowDistance = shadows ? 100.0f : 0.0f;
            ImGui::Checkbox("fog", &eng::RenderSettings::fog);
            ImGui::End();
        });

    FrameStats figures;
    bool stats = options.stats || stress;
    float dt = 1.0f / 60.0f;
    int frame = 0;
    while (options.frames < 0 || frame < options.frames) {
        if (!view.PumpEvents() || eng::Application::quitRequested) break;
        view.EnsureDrawSystem();
        if (options.autoplay && demo.empty()) AutoplayStep(options);  // the bot's hand on the pointer
        StepGame(options, dt);  // the Draw stage draws the frame into the back buffer
        ++frame;
        bool last = options.frames >= 0 && frame >= options.frames;
        if (last && !options.screenshot.empty()) view.SaveScreenshot(options.screenshot);
        view.Present();
        dt = view.frameSeconds();  // real time, cut to a quarter second after a stall
        if (stats)
            figures.Add(double(view.busySeconds()) * 1000.0, view.stats().drawCalls, view.stats().triangles);
    }
    if (stats) figures.Print();
    if (panel) eng::view::RemoveImGuiPanel(panel);
    if (demo.empty()) StopGame();
    return 0;
}
