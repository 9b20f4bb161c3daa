// Cost of routing the pointer through a large interface: one press and release (a click) and one
// IsPointerOverUI query among 500 elements.
#include "engine/ui/Ui.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace eng;

int clicks = 0;

// 50 panels in a grid, each with a background, an icon, two labels and a button with its own
// label and badge plus two decorations: 10 elements a panel, 500 in all. The pointer aims at the
// last button drawn (the worst case walks everything above it first).
vec2 BuildInterface() {
    auto dir = (std::filesystem::temp_directory_path() / "mh-bench-ui").string();
    std::filesystem::create_directories(dir);
    testing_support::ResetEngine(dir);
    Screen::width = 1080;
    Screen::height = 1920;
    Canvas& canvas = ui::CreateCanvas("hud");
    Button* last = nullptr;
    for (int i = 0; i < 50; ++i) {
        vec2 at(-400.0f + float(i % 5) * 200.0f, -800.0f + float(i / 5) * 170.0f);
        Image& panel = ui::CreateImage("panel", canvas.transform(), {190, 160}, at);
        ui::CreateImage("icon", panel.transform(), {40, 40}, {-60, 40});
        ui::CreateText("title", panel.transform(), "Bee power", 24, {150, 30}, {0, 60});
        ui::CreateText("price", panel.transform(), "12.5k", 24, {150, 30}, {0, 20});
        Button& b = ui::CreateButton("buy", panel.transform(), {150, 50}, {0, -40});
        ui::CreateText("label", b.transform(), "Hire", 24, {140, 40});
        ui::CreateImage("badge", b.transform(), {20, 20}, {60, 15});
        ui::CreateImage("shine", panel.transform(), {190, 10}, {0, 75}).raycastTarget = false;
        ui::CreateImage("frame", panel.transform(), {190, 4}, {0, -78}).raycastTarget = false;
        b.onClick.Add([] { ++clicks; });
        last = &b;
    }
    World::Get().Frame(1.0f / 60);  // wake everything
    return last->GetComponent<RectTransform>()->screenPosition();
}

void BM_ClickRouting(benchmark::State& state) {
    vec2 at = BuildInterface();
    clicks = 0;
    for (auto _ : state) {
        Input::PointerPress(at);
        EventSystem::Process();
        Input::EndFrame();
        Input::PointerRelease(at);
        EventSystem::Process();
        Input::EndFrame();
    }
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("clicks were lost");
    World::Reset();
}
BENCHMARK(BM_ClickRouting)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PressRouting(benchmark::State& state) {
    vec2 at = BuildInterface();
    for (auto _ : state) {
        Input::PointerPress(at);
        EventSystem::Process();
        Input::EndFrame();
        state.PauseTiming();
        Input::PointerRelease(at);
        EventSystem::Process();
        Input::EndFrame();
        state.ResumeTiming();
    }
    World::Reset();
}
BENCHMARK(BM_PressRouting)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PointerOverUI(benchmark::State& state) {
    BuildInterface();
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::IsPointerOverUI(vec2(5, 5)));
    World::Reset();
}
BENCHMARK(BM_PointerOverUI)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
