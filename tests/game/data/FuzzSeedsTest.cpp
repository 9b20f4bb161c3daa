// The save reader's fuzz target (tests/fuzz/SaveReaderFuzz.cpp) run over files as this build writes
// them (its seeds run as a test of their own). The target traps on a finding, so a regression stops
// this test.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/StoredFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using namespace stored_files;

void Feed(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(SaveReaderFuzzTarget, HoldsOverTodaysFiles) {
    const std::string file = Sealed(Fields(Filled()));
    Feed(file);
    Feed(file.substr(0, file.size() - 1));
    Feed(Sealed(With(Fields(Filled()), "gold", std::nan(""))));
}

}  // namespace
