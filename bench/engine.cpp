// Engine overhead per frame: 10,000 objects, each with one per-frame component doing a trivial
// amount of work, so what is measured is the frame walk itself (hooks, checks, time keeping).
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

void BM_FrameWith10kUpdatingObjects(benchmark::State& state) {
    testing_support::ResetEngine("/tmp/mh-bench-engine");
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) eng::CreateObject("o").AddComponent<Spinner>();
    eng::World::Get().Frame(1.0f / 60.0f);  // Start
    for (auto _ : state) eng::World::Get().Frame(1.0f / 60.0f);
    state.counters["objects"] = n;
    eng::World::Reset();
}
BENCHMARK(BM_FrameWith10kUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
    testing_support::ResetEngine("/tmp/mh-bench-engine");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) eng::Destroy(eng::CreateObject("o").AddComponent<Spinner>().object());
        eng::World::Get().Frame(1.0f / 60.0f);
    }
    eng::World::Reset();
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
