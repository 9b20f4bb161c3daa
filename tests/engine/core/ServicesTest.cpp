/*
 * Checks the random source, the saved preferences and the clock. They are reached through static
 * calls, so a test sets the state it needs first: a seed, a fresh read of the preferences or a
 * pinned time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

using Services = testing_support::TestWorld;

TEST_F(Services, RandomRepeatsForASeedAndStaysInRange) {
    Random::SetSeed(42);
    std::vector<float> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::value());
    Random::SetSeed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a[i], Random::value());
    // The integer range leaves out its upper bound, while the float range may reach it.
    for (int i = 0; i < 2000; ++i) {
        int r = Random::Range(3, 7);
        ASSERT_GE(r, 3);
        ASSERT_LT(r, 7);
        float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-5f);
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-5f);
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-4f);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(Services, PrefsSurviveAReloadOnlyWhenSaved) {
    Prefs::SetInt("a", 7);
    Prefs::SetString("s", "text");
    Prefs::Save();
    Prefs::SetInt("unsaved", 1);
    // Forgets the values in memory, so the next read has to come from the file and shows what was
    // really saved.
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("a", 0), 7);
    EXPECT_EQ(Prefs::GetString("s"), "text");
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);  // a text is not an integer
}

TEST_F(Services, UnreadablePrefsAreLoggedAndStartAfresh) {
    { std::ofstream(Prefs::FilePath()) << "{ not json"; }
    // Must follow the broken write, or values already in memory would hide it.
    Prefs::Unload();
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("a", 3), 3);
    EXPECT_TRUE(log.Contains("preferences unreadable", true));
    Prefs::SetInt("a", 1);
    Prefs::Save();
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("a", 3), 1);
    // Saving must not leave a temporary file beside the preferences.
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(Prefs::FilePath()).parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " is left";
}

TEST_F(Services, PinnedClockAdvancesAndConvertsToUnixTime) {
    Clock::Pin(DateTime::FromUnixSeconds(1000));
    // The pinned clock moves only by this call: 1000 + 30 = 1030, exactly.
    Clock::Advance(30);
    EXPECT_DOUBLE_EQ(Clock::UtcNow().ToUnixSeconds(), 1030);
    EXPECT_DOUBLE_EQ(Clock::UtcNow().SecondsSince(DateTime::FromUnixSeconds(1000)), 30);
    EXPECT_LT(DateTime{}, Clock::UtcNow());
}

}  // namespace
