#include "app/WindowedRun.h"

#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/FrameStats.h"
#include "app/ScreenshotScene.h"
#include "app/Signals.h"
#include "app/Startup.h"
#include "app/WorldCheckRun.h"
#include "app/bot/Autoplay.h"
#include "app/demo/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/view/DevPanels.h"
#include "engine/view/View.h"
#include "frame/CheatsManager.h"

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

struct WindowedRun::State {
    RunOptions options;
    float fixedDt = 0;
    std::string demo;
    bool stress = false;
    eng::view::View view;
    int panel = 0;
    std::optional<WorldCheckRun> check;
    bool failed = false;
    FrameStats figures;
    bool stats = false;
    float dt = 1.0f / 60.0f;
    int frame = 0;
};

WindowedRun::WindowedRun(const RunOptions& options, float fixedDt) : s_(std::make_unique<State>()) {
    s_->options = options;
    s_->fixedDt = fixedDt;
    if (fixedDt > 0) s_->dt = fixedDt;
    const char* demoEnv = std::getenv("MEADOWHIVE_DEMO");
    s_->demo = demoEnv ? demoEnv : "";
    s_->stress = s_->demo == "stress";
    s_->stats = options.stats || s_->stress;
}

WindowedRun::~WindowedRun() {
    if (s_->panel) eng::view::RemoveImGuiPanel(s_->panel);
}

bool WindowedRun::Open() {
    State& s = *s_;
    const RunOptions& options = s.options;
    eng::view::ViewOptions vo;
    vo.width = options.width;
    vo.height = options.height;
    vo.fullscreen = options.fullscreen;
    vo.vsync = !s.stress;
    if (!s.view.Open(vo)) return false;
    // An asked-for demo runs alone (no game scenes under it); otherwise the game starts as it
    // does headless.
    if (s.demo.empty() && !StartGame(options)) return false;
    if (!s.demo.empty()) {
        eng::Random::SetSeed(options.seed ? options.seed : 7);
        DemoSceneSize size;
        if (s.stress) size = {2000, 200, 500, 34.0f};
        size.fpsLabel = options.developer;
        BuildDemoScene(size);
        eng::Log::Info(s.stress ? "showing the large demo island" : "showing the demo scene");
    }

    // Developer builds get a panel with the view's figures and switches.
    if (options.developer)
        s.panel = eng::view::AddImGuiPanel([&view = s.view] {
            const eng::view::DrawStats& st = view.stats();
            // Top right, clear of the HUD and the cheat panel on the left.
            ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x - 10, 120), ImGuiCond_FirstUseEver,
                                    ImVec2(1, 0));
            ImGui::Begin("View", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
            ImGui::Text("%.1f ms a frame", double(view.frameSeconds()) * 1000.0);
            ImGui::Text("%d draw calls, %ld triangles", st.drawCalls, st.triangles);
            ImGui::Text("%d renderers, %d particles", st.renderers, st.particles);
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
    if (options.check && s.demo.empty()) s.check.emplace();
    return true;
}

bool WindowedRun::Step() {
    State& s = *s_;
    const RunOptions& options = s.options;
    if ((options.frames >= 0 && s.frame >= options.frames) || s.failed) return false;
    if (!s.view.PumpEvents() || eng::Application::quitRequested || QuitSignal()) return false;
    s.view.EnsureDrawSystem();
    if (options.autoplay && s.demo.empty()) AutoplayStep(options);  // the bot's hand on the pointer
    if (s.demo.empty()) ScreenshotSceneStep(options.scene, s.frame, options.capture);
    StepGame(options, s.dt);  // the Draw stage draws the frame into the back buffer
    ++s.frame;
    s.failed = s.check && !s.check->AfterFrame();
    bool last = options.frames >= 0 && s.frame >= options.frames;
    if (last && !options.screenshot.empty()) s.view.SaveScreenshot(options.screenshot);
    s.view.Present();
    // Real time, cut to a quarter second after a stall, unless every frame is a fixed step.
    if (s.fixedDt <= 0) s.dt = s.view.frameSeconds();
    if (s.stats) {
        s.figures.Add(double(s.view.busySeconds()) * 1000.0, s.view.stats().drawCalls, s.view.stats().triangles);
        s.figures.AddInterval(double(s.view.frameSeconds()) * 1000.0);
    }
    return true;
}

int WindowedRun::Finish() {
    State& s = *s_;
    if (QuitSignal()) eng::Log::Info("stopping on " + SignalName(QuitSignal()));
    if (s.stats) s.figures.Print();
    std::fflush(stdout);
    if (s.panel) eng::view::RemoveImGuiPanel(s.panel);
    s.panel = 0;
    if (s.check && !s.check->End()) s.failed = true;
    if (s.demo.empty()) StopGame();
    return s.failed ? WorldCheckRun::kFailedExitCode : 0;
}
