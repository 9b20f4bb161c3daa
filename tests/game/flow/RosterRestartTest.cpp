// A restart brings the recorded bees back as the keeper's own: each with its kind and level,
// owned by him from the first frame, and gathering when he stands among flowers.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bees/Bee.h"
#include "data/PlayerDataManager.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "tests/support/GameScene.h"

using namespace island_testing;

namespace {

class RosterRestartTest : public testing_support::TestWorld {};

using KindLevel = std::pair<BeeRarity, int>;

TEST_F(RosterRestartTest, RecordedBeesComeBackOwnedWithTheirKindAndLevel) {
    PlayerDataManager::Clear();
    Record().bees = {{BeeRarity::Common, {2, 2, 2, 1, 0, 2}}, {BeeRarity::Rare, {0, 3}}, {BeeRarity::Epic, {1}}};
    std::vector<KindLevel> recorded;
    for (const BeesData& entry : Record().bees)
        for (int level : entry.levels) recorded.push_back({entry.beeType, level});
    std::sort(recorded.begin(), recorded.end());

    ASSERT_TRUE(StartGameScene());
    Player* keeper = Player::Current();
    ASSERT_NE(keeper, nullptr);
    std::vector<KindLevel> live, roster;
    for (Bee* b : eng::World::Get().FindObjectsOfType<Bee>()) {
        if (b->beeState == BeeState::Wild) continue;  // the island's own wild bees
        EXPECT_EQ(b->owner.get(), keeper) << "every restored bee is the keeper's";
        live.push_back({b->beeType, b->level});
    }
    for (auto& ref : keeper->bees)
        if (auto* b = dynamic_cast<Bee*>(ref.get())) roster.push_back({b->beeType, b->level});
    std::sort(live.begin(), live.end());
    std::sort(roster.begin(), roster.end());
    EXPECT_EQ(live, recorded);
    EXPECT_EQ(roster, recorded);

    // Standing among flowers, the restored bees go to work.
    Flower* near = nullptr;
    for (Flower* f : Flowers())
        if (!near || glm::distance(f->transform().position(), keeper->transform().position()) <
                         glm::distance(near->transform().position(), keeper->transform().position()))
            near = f;
    ASSERT_NE(near, nullptr);
    keeper->TeleportTo(near->transform().position() + eng::vec3(2, 0, 0));
    Frames(60, 0.1f);
    int gathering = 0;
    for (auto& ref : keeper->bees)
        if (auto* b = dynamic_cast<Bee*>(ref.get()); b && (b->gatheredFlower || b->beeState == BeeState::Loaded))
            ++gathering;

    EXPECT_GE(gathering, 3) << "restored bees gather (at a flower or carrying its honey)";
}

}  // namespace
