// Cost of the most frequent effect, a flower hit's splash taken from the pool (move, recolour,
// restart), against making a fresh splash per hit as bonus flowers do; and of a frame that
// simulates the whole pool of splashes at once (a keeper and a swarm hitting flowers together).
#include "effects/Effects.h"

#include <benchmark/benchmark.h>

#include <string>

#include "balance/DataManager.h"
#include "content/GameContent.h"
#include "effects/EffectsManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/Flower.h"

namespace {

Flower& Setup(FlowerType type) {
    testing_support::ResetEngine("/tmp/mh-bench-effects");
    content::RegisterFlowerTemplates();
    DataManager::Instance().flowerModelsData.push_back({"", eng::vec4(1, 0.8f, 0.2f, 1), ""});
    DataManager::Instance().bonusFlowerModelsData.push_back({"", eng::vec4(1, 0.3f, 0.6f, 1), ""});
    EffectsManager& fx = EffectsManager::Instance();
    fx.Initialize();
    fx.AfterInit();
    eng::Object& o = eng::CreateObject("Flower");
    Flower& f = o.AddComponent<Flower>();
    f.SetEnabled(false);
    f.flowerType = type;
    return f;
}

void BM_PooledFlowerSplash(benchmark::State& state) {
    Flower& f = Setup(FlowerType::Ordinary0);
    float x = 0;
    for (auto _ : state) {
        f.transform().SetPosition(eng::vec3(x += 0.1f, 0, 0));
        Flower::valueChanged.Invoke(f, -1.0, nullptr);
    }
    eng::World::Reset();
}
BENCHMARK(BM_PooledFlowerSplash);

void BM_FreshBonusSplash(benchmark::State& state) {
    Flower& f = Setup(FlowerType::Bonus);
    int made = 0;
    for (auto _ : state) {
        Flower::valueChanged.Invoke(f, -1.0, nullptr);
        if (++made % 200 == 0) {
            state.PauseTiming();
            eng::World::Get().Frame(5.0f);  // let the made splashes finish and remove themselves
            eng::World::Get().Frame(0.1f);
            state.ResumeTiming();
        }
    }
    eng::World::Reset();
}
BENCHMARK(BM_FreshBonusSplash);

// One frame with all fifty pooled splashes flying.
void BM_FrameWithFullPool(benchmark::State& state) {
    Flower& f = Setup(FlowerType::Ordinary0);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < EffectsManager::kFlowerSplashPool; ++i)
            Flower::valueChanged.Invoke(f, -1.0, nullptr);
        state.ResumeTiming();
        eng::World::Get().Frame(1.0f / 60);
    }
    eng::World::Reset();
}
BENCHMARK(BM_FrameWithFullPool);

}  // namespace
BENCHMARK_MAIN();
