// The bees' search of the keeper's flower list: it hands out what a walk of the whole list would
// (the first living flower that is unclaimed or a bonus flower), also after it has skipped ahead
// past taken and dead flowers, when a claim is let go, a flower comes back or the list is new.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/world/FlowerFixture.h"
#include "world/FreeFlowerSearch.h"

namespace {

using flower_testing::FakeBee;

class FreeFlowerSearchTest : public flower_testing::FlowerFixture {
  protected:
    std::vector<eng::Ref<Flower>> list;
    FreeFlowerSearch search;

    void SetUp() override {
        FlowerFixture::SetUp();
        for (int i = 0; i < 4; ++i) list.push_back(&MakeFlower());
    }
    Flower& At(size_t i) { return *list[i].get(); }
    // What a bee does with what it gets: claim it.
    Flower* Claim(FakeBee& bee) {
        Flower* f = search.Next(list);
        if (f) f->gatheringBee = &bee;
        return f;
    }
    FakeBee& Bee() { return eng::CreateObject("Bee").AddComponent<FakeBee>(); }
};

TEST_F(FreeFlowerSearchTest, EachBeeTakesTheNextFreeFlowerAndNeverAClaimedOne) {
    At(1).Kill();
    std::vector<Flower*> got;
    for (int i = 0; i < 5; ++i) got.push_back(Claim(Bee()));
    EXPECT_EQ(got, (std::vector<Flower*>{&At(0), &At(2), &At(3), nullptr, nullptr}));
}

TEST_F(FreeFlowerSearchTest, AFlowerThatBecomesFreeIsFoundAgainAfterTheListRanOut) {
    std::vector<FakeBee*> bees;
    for (int i = 0; i < 4; ++i) {
        bees.push_back(&Bee());
        ASSERT_TRUE(Claim(*bees.back()));
    }
    ASSERT_EQ(search.Next(list), nullptr);

    At(2).ReleaseClaim();  // a claim let go, as the bee's CancelFlower does
    EXPECT_EQ(Claim(Bee()), &At(2));
    EXPECT_EQ(search.Next(list), nullptr);

    At(1).ReleaseClaim();
    At(1).Kill();
    ASSERT_EQ(search.Next(list), nullptr);
    At(1).Respawn();  // back to life
    EXPECT_EQ(Claim(Bee()), &At(1));

    // A new list is searched from the top.
    list.insert(list.begin(), &MakeFlower());
    search.Restart();
    EXPECT_EQ(Claim(Bee()), list[0].get());
}

TEST_F(FreeFlowerSearchTest, ABonusFlowerStaysFirstInLineForEveryBee) {
    auto& bonus = MakeFlower();
    bonus.flowerType = FlowerType::Bonus;
    list.insert(list.begin() + 1, &bonus);
    EXPECT_EQ(Claim(Bee()), &At(0));
    EXPECT_EQ(Claim(Bee()), &bonus);
    EXPECT_EQ(Claim(Bee()), &bonus);
}

}  // namespace
