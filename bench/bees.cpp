// A big swarm at work: 200 owned bees on the largest designed island, the keeper standing among
// flowers so every bee picks a flower, pecks it and carries honey back. Headless at a fixed frame
// time; reports the median and 95th percentile of the game's own work per frame and peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bees/Bee.h"
#include "data/PlayerDataManager.h"
#include "flow/BeeRoster.h"
#include "tests/support/TestWorld.h"
#include "tests/world/IslandScene.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

void BM_SwarmOf200Gathering(benchmark::State& state) {
    const std::string dir = "/tmp/mh-bench-bees";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    testing_support::ResetEngine(dir);
    Record().levelNumber = 9;  // the largest designed island
    if (!island_testing::StartGameScene()) {
        state.SkipWithError("game scene did not start");
        return;
    }
    Player* keeper = Player::Current();
    // Stand in the middle of the nearest flower patch.
    std::vector<Flower*> flowers = island_testing::Flowers();
    if (!flowers.empty()) keeper->TeleportTo(flowers[flowers.size() / 2]->transform().position());
    const int bees = int(state.range(0));
    for (int i = 0; i < bees; ++i) BeeRoster::AddBee(*keeper, BeeRarity::Common, 0, keeper->transform().position());
    for (int i = 0; i < 120; ++i) eng::World::Get().Frame(kDt);  // they spread out first

    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        eng::World::Get().Frame(kDt);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    int gathering = 0;
    for (auto& r : keeper->bees)
        if (auto* b = dynamic_cast<Bee*>(r.get()); b && (b->gatheredFlower || b->beeState != BeeState::Following))
            ++gathering;
    std::sort(ms.begin(), ms.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["busy_bees"] = gathering;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    eng::World::Reset();
}
BENCHMARK(BM_SwarmOf200Gathering)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
