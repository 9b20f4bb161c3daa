// Save and load of a large progress record: 1,000 bee levels, 50 honey grades, 1,000 used-object
// ids and both booster types. Save is the whole write (encode, keep the backup, temporary file, flush,
// rename) inside the call; SaveGameThread the part of it the game thread keeps; Load reads and decodes the file into the record. Encode/Decode are the in-memory part.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "data/PlayerDataLayout.h"
#include "engine/core/DataFolder.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace DataManagement;
using Store = DataManager<PlayerDataManager>;

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    auto dir = std::filesystem::temp_directory_path() / ("mh-bench-save-" + std::to_string(::getpid()));
    static const std::string path = dir.string();
    std::filesystem::create_directories(path);
    std::atexit([] { std::filesystem::remove_all(path); });
    testing_support::ResetEngine(path);
    PlayerDataManager& r = Store::Data();
    for (int i = 0; i < 1000; ++i) r.AddBee(static_cast<BeeRarity>(i % 3), i % 40);
    for (int g = 0; g < 50; ++g) r.ChangeCurrency(g, 100.5 + g);
    for (int i = 0; i < 1000; ++i) {
        if (i % 3 == 0) r.tamedIDs.push_back(i);
        if (i % 3 == 1) r.mergeIDs.push_back(i);
        if (i % 3 == 2) r.chestIDs.push_back(i);
    }
    // One entry per booster type, as the record keeps them (a record with more is refused on load).
    r.boosters = {{BoosterType::Speed, 3, eng::DateTime{1000}}, {BoosterType::Power, 7, eng::DateTime{2000}}};
    Store::Save();
}

void BM_Save(benchmark::State& state) {
    Setup();
    for (auto _ : state) benchmark::DoNotOptimize(Store::Save());
}

// What a frame pays for a save in the program: the snapshot and its encoding on the game thread;
// the write, flush and rename run on the data folder's worker (waited for outside the timing).
// BM_Save above is the same save written inside the call, as before the worker.
void BM_SaveGameThread(benchmark::State& state) {
    Setup();
    eng::DataFolder::SetBackgroundWrites(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Store::Save());
        state.PauseTiming();
        eng::DataFolder::WaitForWrites();
        state.ResumeTiming();
    }
    eng::DataFolder::SetBackgroundWrites(false);
}

void BM_Load(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        Store::Load();
        benchmark::DoNotOptimize(Store::Data().gold);
    }
    if (Store::Data().GetBeesCount() != 1000) state.SkipWithError("the record did not load back whole");
}

void BM_Encode(benchmark::State& state) {
    Setup();
    std::string text;
    for (auto _ : state) {
        text = SaveFileStore::SerializeToString(Store::GetFieldsData(Store::Data()));
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size() * 3 / 4);
}

void BM_Decode(benchmark::State& state) {
    Setup();
    std::string bytes;
    Base64Decode(SaveFileStore::SerializeToString(Store::GetFieldsData(Store::Data())), bytes);
    for (auto _ : state) {
        auto read = SaveFileStore::Decode<FieldDataRepository>(bytes);
        PlayerDataManager r;
        benchmark::DoNotOptimize(Store::SetFieldsData(r, *read.value));
    }
}

#define SAVE_BENCH(fn) \
    BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)
SAVE_BENCH(BM_Save);
SAVE_BENCH(BM_SaveGameThread);
SAVE_BENCH(BM_Load);
SAVE_BENCH(BM_Encode);
SAVE_BENCH(BM_Decode);

}  // namespace

BENCHMARK_MAIN();
