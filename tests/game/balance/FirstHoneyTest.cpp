// The first flowers a new keeper meets: from an empty data folder he walks north from the base with
// the move axis, as a player does, stops and stands still. Wherever he stops on the way to the
// changer, the flowers there fall in a few swings of his starting sickle (the island's tiers and
// the catalogue's health), so honey is in the bag within seconds.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/PlayerDataManager.h"
#include "engine/core/Input.h"
#include "player/Player.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"

namespace {

struct StartSpot {
    const char* name;
    float walkSeconds;  // north from the base at the keeper's walk
};

class FirstHoneyTest : public testing_support::TestWorld, public testing::WithParamInterface<StartSpot> {};

TEST_P(FirstHoneyTest, HoneyIsInTheBagWithinTenSecondsOfStandingStill) {
    constexpr float kDt = 1.0f / 60.0f;
    ASSERT_TRUE(island_testing::StartGameScene());
    ASSERT_EQ(Record().levelNumber, 0);
    eng::Input::SetMoveAxis({0, 1});
    Frames(int(GetParam().walkSeconds / kDt), kDt);
    eng::Input::SetMoveAxis({0, 0});
    const Player* keeper = Player::Current();
    ASSERT_NE(keeper, nullptr);
    const float z = keeper->transform().position().z;
    int frames = 0;
    while (Record().GetCurrenciesCount() <= 0 && frames < int(20 / kDt)) {
        Frames(1, kDt);
        ++frames;
    }
    const double seconds = frames * kDt;
    std::printf("first honey %s (%.1f m north): %.1f s after standing still\n", GetParam().name, z, seconds);
    EXPECT_LE(seconds, 10.0) << "stopped " << z << " m north of the base";
}

INSTANTIATE_TEST_SUITE_P(NorthOfTheBase, FirstHoneyTest,
                         testing::Values(StartSpot{"ByTheBase", 0.8f}, StartSpot{"CentrePatch", 1.4f},
                                         StartSpot{"OnTheWayToTheChanger", 2.6f}),
                         [](const testing::TestParamInfo<StartSpot>& info) { return std::string(info.param.name); });

}  // namespace
