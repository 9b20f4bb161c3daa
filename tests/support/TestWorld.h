#pragma once
// Fixture for tests that touch the engine: a fresh World, clock pinned, seeded random source, a
// private data folder per test, console logging off. Everything is torn down after the test.
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs n frames of dt seconds.
    void Frames(int n, float dt = 1.0f / 60.0f);
    std::string dataDir;
};

// Fresh engine state without a fixture (for benchmarks and helpers).
void ResetEngine(const std::string& dataDir);

}  // namespace testing_support
