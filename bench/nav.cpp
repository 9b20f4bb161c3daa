// Navigation: building the mesh of a 200 m island with 20 buildings (what an island load pays), and
// one frame of agents walking on it. Read the medians.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Rolling ground of 2 m cells from -100 to 100 m (20,000 triangles), 20 boxes and cylinders on it.
NavMeshSources Island() {
    NavMeshSources s;
    std::vector<vec3> p;
    std::vector<uint32_t> idx;
    const int n = 100;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            float wx = -100 + 2.0f * x, wz = -100 + 2.0f * z;
            p.push_back(vec3(wx, 1.5f * std::sin(wx * 0.05f) * std::cos(wz * 0.04f), wz));
        }
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    s.AddMesh(p, idx);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-85, 85), size(4, 12), yaw(0, 90);
    for (int i = 0; i < 20; ++i) {
        if (i % 4 == 3)
            s.AddCylinder(vec3(u(rng), -2, u(rng)), size(rng) * 0.5f, 8);
        else
            s.AddBox(vec3(u(rng), 2, u(rng)), vec3(size(rng), 8, size(rng)), yaw(rng));
    }
    return s;
}

void BM_BuildIsland(benchmark::State& state) {
    NavMeshSources src = Island();
    NavMeshBuildSettings settings;
    settings.threads = int(state.range(0));
    size_t polys = 0, tiles = 0;
    for (auto _ : state) {
        NavMeshDataPtr d = NavMeshBuilder::Build(src, settings);
        polys = size_t(d->polygonCount);
        tiles = d->tiles.size();
        benchmark::DoNotOptimize(d.get());
    }
    state.counters["tiles"] = double(tiles);
    state.counters["polygons"] = double(polys);
}

// One frame (Stage::Tween walk included) with `range` agents crossing the island and back.
void BM_AgentsFrame(benchmark::State& state) {
    testing_support::ResetEngine("/tmp/mh-bench-nav");
    NavMesh::AddNavMeshData(NavMeshBuilder::Build(Island()));
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-90, 90);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        Object& o = CreateObject("walker");
        o.transform.localPosition = vec3(u(rng), 0, u(rng));
        agents.push_back(&o.AddComponent<NavMeshAgent>());
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 240 == 0)
            for (auto* a : agents) a->SetDestination(vec3(u(rng), 0, u(rng)));
        World::Get().Frame(1.0f / 60.0f);
    }
}

}  // namespace

BENCHMARK(BM_BuildIsland)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_AgentsFrame)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond)->Repetitions(5);

BENCHMARK_MAIN();
