// A swarm at work: N owned bees on one island, the keeper standing among flowers so that every bee
// may pick a flower, peck it and carry honey back. Headless at a fixed frame time; reports the
// median and 95th percentile of the game's own work per frame, the process's peak memory and how
// many of the bees really gather.
//
//   bench_bees                               Island10 with 10, 200, 500 and 1,000 bees
//   bench_bees --island=Island3 --bees=300   one island and one swarm size
//
// Peak memory is the process's high-water mark, so it belongs to the largest swarm run so far:
// run one size per process (--bees=N) for the memory of each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bees/Bee.h"
#include "data/PlayerDataManager.h"
#include "player/BeeRoster.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kSpreadFrames = 120;  // the swarm spreads out before anything is measured

// Starts the game scene on the named island, the keeper in the middle of its flowers.
bool StartOn(const std::string& island) {
    if (!island_testing::StartGameScene()) return false;
    LevelManager& lm = LevelManager::Instance();
    auto it = std::find(lm.levels.begin(), lm.levels.end(), island);
    if (it == lm.levels.end()) return false;
    if (!lm.currentLevel || lm.currentLevel->object().name != island) {
        lm.LoadLevel(int(it - lm.levels.begin()));
        eng::World::Get().Frame(kDt);
    }
    std::vector<Flower*> flowers = island_testing::Flowers();
    if (flowers.empty()) return false;
    Player::Current()->TeleportTo(flowers[flowers.size() / 2]->transform().position());
    return true;
}

void BM_Swarm(benchmark::State& state, std::string island) {
    const std::string dir = "/tmp/mh-bench-bees";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    testing_support::ResetEngine(dir);
    if (!StartOn(island)) {
        state.SkipWithError(("no game scene on " + island).c_str());
        return;
    }
    Player* keeper = Player::Current();
    const int bees = int(state.range(0));
    for (int i = 0; i < bees; ++i) BeeRoster::AddBee(*keeper, BeeRarity::Common, 0, keeper->transform().position());
    for (int i = 0; i < kSpreadFrames; ++i) eng::World::Get().Frame(kDt);

    // Every bee that pecks a flower while measured counts once.
    std::set<const Bee*> pecked;
    for (auto& r : keeper->bees)
        if (auto* b = dynamic_cast<Bee*>(r.get())) b->gather.Add(*b, [&pecked, b] { pecked.insert(b); });

    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        eng::World::Get().Frame(kDt);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    int atFlower = 0;
    for (auto& r : keeper->bees)
        if (auto* b = dynamic_cast<Bee*>(r.get()); b && (b->gatheredFlower || !b->attachedHoneyBalls.empty()))
            ++atFlower;
    std::sort(ms.begin(), ms.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["bees"] = double(keeper->bees.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["pecked"] = double(pecked.size());  // bees that gathered while measured
    state.counters["at_flower"] = double(atFlower);    // bees at a flower or carrying at the end
    state.counters["flowers"] = double(island_testing::Flowers().size());
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
    eng::World::Reset();
}

// "--name=value" from the command line, removed from argv so Google Benchmark does not see it.
std::string TakeFlag(int& argc, char** argv, const char* name) {
    std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
        std::string value = argv[i] + prefix.size();
        for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];
        --argc;
        return value;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::string island = TakeFlag(argc, argv, "island");
    std::string count = TakeFlag(argc, argv, "bees");
    if (island.empty()) island = "Island10";  // the largest designed island
    std::vector<int> sizes = {10, 200, 500, 1000};
    if (!count.empty()) sizes = {std::max(1, std::atoi(count.c_str()))};
    auto* b = benchmark::RegisterBenchmark(("Swarm/" + island).c_str(), BM_Swarm, island);
    for (int n : sizes) b->Arg(n);
    b->Iterations(600)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
