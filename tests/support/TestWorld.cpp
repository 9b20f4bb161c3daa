/*
 * Gives each test the same start: an empty data folder of its own, a reset world, a fixed random
 * seed and a pinned clock. TearDown resets the world before it deletes the folder.
 */
#include "tests/support/TestWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace testing_support {

void ResetEngine(const std::string& dataDir) {
    // The 0 keeps a value that the environment already has.
    setenv("ALSOFT_DRIVERS", "null", 0);  // no sound card: a silent device, not ALSA's complaints
    eng::World::Reset();
    eng::Log::SetConsole(false);
    eng::DataFolder::SetOverride(dataDir);
    eng::Prefs::Unload();
    eng::Random::SetSeed(1234);
    eng::Clock::Pin(eng::DateTime::FromUnixSeconds(1'800'000'000.0));
}

void TestWorld::SetUp() {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The names of a parameterised test contain slashes, which give nested folders here;
    // create_directories makes every level.
    dataDir = (std::filesystem::temp_directory_path() /
               ("mh-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name()))
                  .string();
    // An earlier process with the same id may have left files here.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    ResetEngine(dataDir);
}

void TestWorld::TearDown() {
    eng::World::Reset();
    eng::Prefs::Unload();
    eng::Clock::SetSource(nullptr);
    std::filesystem::remove_all(dataDir);
}

void TestWorld::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) eng::World::Get().Frame(dt);
}

}  // namespace testing_support
