// The island at play: the largest designed island, the keeper walking from flower to flower and
// swinging, honey balls flying into his bag. Headless with a fixed frame time, so what is measured
// is the game's own work per frame (no drawing). Reports the median and 95th percentile frame
// times, the heap allocations a frame makes (every operator new of the program is counted) and
// the process's peak memory.
//
// `bench_island --prepare-save DIR` instead plays 6 s among the flowers of the first island and saves the
// record in DIR with the keeper standing among flowers, so a windowed run with `--data-dir DIR` opens on the
// keeper at work (for screenshots).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <vector>

#include "bees/HoneyBall.h"
#include "buildings/PlayerBase.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/support/KeeperScript.h"
#include "tests/support/TestWorld.h"

// Every allocation through operator new, counted, so a frame's allocations can be read off.
namespace {
std::atomic<uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Wall time and the calling thread's processor time since it was made.
struct Stopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = ThreadCpuMs();
    static double ThreadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    double WallMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
    }
    double CpuMs() const { return ThreadCpuMs() - cpu; }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_LargestIslandAtPlay(benchmark::State& state) {
    const std::string dir = "/tmp/mh-bench-island";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    testing_support::ResetEngine(dir);
    Record().levelNumber = 9;  // Island10, the largest designed island
    if (!island_testing::StartGameScene()) {
        state.SkipWithError("game scene did not start");
        return;
    }
    // A variant may reorder the islands: make sure the largest one is the one in play.
    LevelManager& lm = LevelManager::Instance();
    auto it = std::find(lm.levels.begin(), lm.levels.end(), "Island10");
    if (it != lm.levels.end() && lm.currentLevel->object().name != "Island10") {
        lm.LoadLevel(int(it - lm.levels.begin()));
        Player::Current()->TeleportTo(lm.currentLevel->playerBase->startPoint->transform.position());
        eng::World::Get().Frame(kDt);
    }
    island_testing::KeeperScript script;
    std::vector<double> ms;
    std::vector<uint64_t> allocs;
    const int frames = int(state.range(0));
    ms.reserve(size_t(frames));
    allocs.reserve(size_t(frames));
    const eng::Physics::StepTimes physicsBefore = eng::Physics::stepTimes();
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) {
            script.Step(kDt);
            uint64_t a0 = allocations.load(std::memory_order_relaxed);
            auto t0 = std::chrono::steady_clock::now();
            eng::World::Get().Frame(kDt);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            allocs.push_back(allocations.load(std::memory_order_relaxed) - a0);
        }
    }
    // The physics layer's own work per step beside Bullet's step (the split timer of PhysicsWorld).
    const eng::Physics::StepTimes physicsAfter = eng::Physics::stepTimes();
    const double steps = double(std::max<uint64_t>(physicsAfter.steps - physicsBefore.steps, 1));
    const double layerMs = (physicsAfter.layer - physicsBefore.layer) * 1e3 / steps;
    const double bulletMs = (physicsAfter.bullet - physicsBefore.bullet) * 1e3 / steps;
    state.counters["physics_layer_ms"] = layerMs;
    state.counters["physics_bullet_ms"] = bulletMs;
    state.counters["layer_vs_bullet"] = bulletMs > 0 ? layerMs / bulletMs : 0.0;
    state.counters["colliders"] = double(eng::World::Get().FindObjectsOfType<eng::Collider>().size());
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    double allocTotal = 0;
    for (uint64_t a : allocs) allocTotal += double(a);
    std::sort(allocs.begin(), allocs.end());
    state.counters["allocs_per_frame"] = allocTotal / double(allocs.size());
    state.counters["allocs_median"] = double(allocs[allocs.size() / 2]);
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    state.counters["flowers"] = double(island_testing::Flowers().size());
    state.counters["objects"] = double(eng::World::Get().objectCount());
    state.counters["honey"] = Record().GetCurrenciesCount();
    state.counters["honey_balls"] = double(eng::World::Get().FindObjectsOfType<HoneyBall>().size());
    eng::World::Reset();
}
BENCHMARK(BM_LargestIslandAtPlay)->Arg(1800)->Iterations(1)->Unit(benchmark::kMillisecond);

// Replacing the island (what an island change costs behind the fade): the largest island built
// and its flowers started. Reports the frame that replaces it and the longest of the frames after. The first build of an island also builds its navigation data, which
// later copies share.
void BM_ReplaceWithLargestIsland(benchmark::State& state) {
    const std::string dir = "/tmp/mh-bench-island";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    testing_support::ResetEngine(dir);
    if (!island_testing::StartGameScene()) {
        state.SkipWithError("game scene did not start");
        return;
    }
    LevelManager& lm = LevelManager::Instance();
    auto it = std::find(lm.levels.begin(), lm.levels.end(), "Island10");
    int index = it == lm.levels.end() ? 0 : int(it - lm.levels.begin());
    // The frame that replaces the island, and the longest of the ten after it (the new island's
    // components start there), each as the median over the iterations: in wall time and in the
    // game thread's own processor time (what the frame costs on an idle machine; on a busy one
    // the wall time also holds the waits for a processor).
    std::vector<double> changeMs, afterMs, changeCpuMs, afterCpuMs;
    for (auto _ : state) {
        Stopwatch change;
        lm.LoadLevel(index);
        eng::World::Get().Frame(kDt);
        changeMs.push_back(change.WallMs());
        changeCpuMs.push_back(change.CpuMs());
        double longest = 0, longestCpu = 0;
        for (int i = 0; i < 10; ++i) {
            Stopwatch frame;
            eng::World::Get().Frame(kDt);
            longest = std::max(longest, frame.WallMs());
            longestCpu = std::max(longestCpu, frame.CpuMs());
        }
        afterMs.push_back(longest);
        afterCpuMs.push_back(longestCpu);
    }
    state.counters["change_frame_ms"] = Median(changeMs);
    state.counters["longest_after_ms"] = Median(afterMs);
    state.counters["change_frame_cpu_ms"] = Median(changeCpuMs);
    state.counters["longest_after_cpu_ms"] = Median(afterCpuMs);
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    eng::World::Reset();
}
BENCHMARK(BM_ReplaceWithLargestIsland)->Iterations(10)->Unit(benchmark::kMillisecond);

int PrepareSave(const std::string& dir, int levelNumber, bool bonus) {
    std::filesystem::create_directories(dir);
    testing_support::ResetEngine(dir);
    Record().levelNumber = levelNumber;
    Record().isBonusLevel = bonus;
    if (!island_testing::StartGameScene()) return 1;
    // Away from the base and its stations, into the flower patches.
    Player::Current()->TeleportTo({0, 0.5f, 18});
    island_testing::KeeperScript script;
    script.standSeconds = 1e9f;  // stay at the first flower
    for (int i = 0; i < 60 * 6; ++i) {
        script.Step(kDt);
        eng::World::Get().Frame(kDt);
    }
    eng::vec3 p = Player::Current()->transform().position();
    Record().playerPositionX = p.x;
    Record().playerPositionY = p.y;
    Record().playerPositionZ = p.z;
    bool ok = PlayerDataManager::Save();
    eng::World::Reset();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--prepare-save") == 0)
        return PrepareSave(argv[2], argc >= 4 ? std::atoi(argv[3]) : 0,
                           argc >= 5 && std::strcmp(argv[4], "bonus") == 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
