// Cost of one tween pass with many running tweens (the Tween stage of a busy frame).
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace eng;

// Both benchmarks call this first, so tweens and objects of an earlier run do not count in the
// next. The folder has to exist before ResetEngine gets its path; create_directories accepts one
// that is already there.
void Fresh() {
    auto dir = (std::filesystem::temp_directory_path() / "mh-bench-tween").string();
    std::filesystem::create_directories(dir);
    testing_support::ResetEngine(dir);
}

// Endless loops so that the set stays at its size however long the benchmark runs.
void BM_UpdateMoves(benchmark::State& state) {
    Fresh();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Object& o = CreateObject("m");
        // Seven different lengths, 1.0 to 1.6 seconds (i = 6 gives 1.6, i = 7 is back to 1.0), so
        // the tweens do not all turn round on the same update.
        Tween::Move(o.transform, vec3(float(i), 1, 0), 1.0f + float(i % 7) * 0.1f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    // Only the update is timed: the objects and tweens are built before the loop and the world is
    // reset after it.
    for (auto _ : state) Tween::Update(1.0f / 60, 1.0f / 60);
    state.counters["tweens"] = Tween::activeCount();
    World::Reset();
}
BENCHMARK(BM_UpdateMoves)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The kinds a game frame holds: moves, scales, rotations, shakes and interface fades.
void BM_UpdateMixed(benchmark::State& state) {
    Fresh();
    const int n = static_cast<int>(state.range(0));
    Canvas& canvas = ui::CreateCanvas("c");
    for (int i = 0; i < n; ++i) {
        Object& o = CreateObject("m");
        // Equal shares: the 5,000 asked for below give 1,000 of each kind.
        switch (i % 5) {
            case 0:
                Tween::Move(o.transform, vec3(1, 2, 3), 1.0f).SetRelative().SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tween::Scale(o.transform, 1.2f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InBounce);
                break;
            case 2:
                Tween::LocalRotate(o.transform, vec3(0, 0, 180), 12.0f).SetEase(Ease::Linear).SetLoops(-1);
                break;
            case 3:
                Tween::ShakePosition(o.transform, 0.2f, 0.15f, {3, 90, false, true}).SetLoops(-1);
                break;
            case 4: {
                // This kind runs on an image under the canvas, not on the object made above.
                Image& img = ui::CreateImage("i", canvas.transform());
                Tween::Fade(img, 0.0f, 2.5f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
                break;
            }
        }
    }
    for (auto _ : state) Tween::Update(1.0f / 60, 1.0f / 60);
    state.counters["tweens"] = Tween::activeCount();
    World::Reset();
}
// Arg becomes state.range(0), the number of tweens; the nine repetitions are reported only as
// aggregates.
BENCHMARK(BM_UpdateMixed)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
