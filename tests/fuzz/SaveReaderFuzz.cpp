// Fuzz target for the save reader: whatever bytes a save file holds, reading it never crashes,
// whatever it accepts holds only finite numbers inside the record's ranges, and writes back to the
// same bytes after a second read. Built with libFuzzer by run.sh; every build runs it over the seeds,
// and the data tests over files as today's build writes them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/PlayerDataLayout.h"
#include "engine/core/Log.h"

using namespace DataManagement;

namespace {

std::string Bytes(const PlayerDataManager& r) {
    std::string bytes;
    Base64Decode(SaveFileStore::SerializeToString(DataManager<PlayerDataManager>::GetFieldsData(r)), bytes);
    return bytes;
}

bool Finite(const PlayerDataManager& r) {
    bool ok = std::isfinite(r.gold) && r.gold >= 0 && std::isfinite(r.totalGoldEarned) &&
              std::isfinite(r.levelTimeSpent) && std::isfinite(r.totalPlayTime) &&
              std::isfinite(r.playerPositionX) && std::isfinite(r.playerPositionY) &&
              std::isfinite(r.playerPositionZ) && std::isfinite(r.offlineIncomeMultiplier) &&
              std::isfinite(r.GetCurrenciesCount()) && r.levelNumber >= 0 && r.playTimeStart.ticks >= 0 &&
              r.lastExitTime.ticks >= 0;
    for (const Currency& c : r.currencies) ok = ok && c.amount > 0;
    return ok;
}

// What the record store does with a file's bytes.
void ReadRecord(std::string_view bytes) {
    auto read = SaveFileStore::DecodeFile<FieldDataRepository>(bytes);
    if (!read.ok() || !read.value) return;
    PlayerDataManager first;
    if (!DataManager<PlayerDataManager>::SetFieldsData(first, *read.value)) return;
    if (!Finite(first)) __builtin_trap();
    // Accepted: the record must survive its own write and read unchanged.
    std::string once = Bytes(first);
    auto again = SaveFileStore::Decode<FieldDataRepository>(once);
    PlayerDataManager second;
    if (!again.ok() || !again.value || !DataManager<PlayerDataManager>::SetFieldsData(second, *again.value) ||
        Bytes(second) != once)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadRecord(bytes);
    // The same bytes as a line of the line save (Base64 text of one entry).
    auto entry = FieldData::FromString(std::string(bytes));
    if (entry.ok() && entry.value) {
        PlayerDataManager r;
        ApplyFields(r, Layout(Tag<PlayerDataManager>{}), {*entry.value});
    }
    return 0;
}
