// Cost of the short number texts shown on every button and floating text, and of reading and
// validating the designer content at start.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "balance/Content.h"
#include "balance/GameExtensions.h"

namespace {

// Amounts across the whole range the game shows: small with two decimals, whole, and suffixed.
std::vector<double> Amounts() {
    std::vector<double> v;
    for (int i = 0; i < 256; ++i) v.push_back(std::pow(10.0, (i % 64) * 4.0 - 2) * (1.0 + (i % 7) * 0.13));
    return v;
}

void BM_ToShortViewDouble(benchmark::State& state) {
    std::vector<double> amounts = Amounts();
    size_t i = 0;
    for (auto _ : state) {
        std::string s = GameExtensions::ToShortView(amounts[i++ & 255]);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ToShortViewDouble);

void BM_ToShortViewSmall(benchmark::State& state) {
    double v = 1234.567;
    for (auto _ : state) {
        std::string s = GameExtensions::ToShortView(v);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ToShortViewSmall);

void BM_ToShortViewFloat(benchmark::State& state) {
    float v = 7.5e12f;
    for (auto _ : state) {
        std::string s = GameExtensions::ToShortView(v);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ToShortViewFloat);

void BM_LoadContent(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        bool ok = LoadContent(MEADOWHIVE_CONTENT_DIR, &error);
        if (!ok) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
