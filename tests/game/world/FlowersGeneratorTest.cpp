// The flower brush: its rules on a handful of points (inside the brush, the strict thinning with
// its order), and its commands on a small island of real flowers: erasing, planting and thinning,
// destroying, re-planting with new settings, and hand-placed flowers left alone by all of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "tests/game/world/FlowerFixture.h"
#include "world/FlowerBrush.h"
#include "world/FlowersGenerator.h"

namespace {

using eng::vec3;

TEST(FlowerBrushRules, ThinningRemovesTheEarlierOfEachClosePairStrictly) {
    struct Case {
        const char* why;
        std::vector<vec3> points;
        std::vector<size_t> removed;
    } cases[] = {
        {"exactly the distance apart: both stay", {{0, 0, 0}, {1, 0, 0}}, {}},
        {"closer: the earlier goes", {{0, 0, 0}, {0.99f, 0, 0}}, {0}},
        {"chain A-B-C of neighbours: A and B go", {{0, 0, 0}, {0.8f, 0, 0}, {1.6f, 0, 0}}, {0, 1}},
        {"three in a heap: the first two go", {{0, 0, 0}, {0.1f, 0, 0}, {0, 0, 0.1f}}, {0, 1}},
        {"apart in height counts too", {{0, 0, 0}, {0, 2, 0}}, {}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(flower_brush::ThinningRemovals(c.points, 1.0f), c.removed) << c.why;
}

TEST(FlowerBrushRules, TheBrushHoldsWhatIsAtMostItsRadiusAway) {
    EXPECT_TRUE(flower_brush::Inside({1, 0, 1}, 3, {4, 0, 1}));
    EXPECT_FALSE(flower_brush::Inside({1, 0, 1}, 3, {4.01f, 0, 1}));
    EXPECT_EQ(flower_brush::PlantPoint({1, 2, 3}, 3, {0.5f, -1}), vec3(2.5f, 2, 0));
}

void TestFlower(eng::Object& root) {
    auto& f = root.AddComponent<Flower>();
    f.content = &eng::CreateObject("Content", &root.transform);
}

class FlowersGeneratorTest : public flower_testing::FlowerFixture {
  protected:
    void SetUp() override {
        FlowerFixture::SetUp();
        eng::Templates::Register("TestFlower", TestFlower);
        field = &eng::CreateObject("PlacedFlowers");
        brush = &eng::CreateObject("FlowerBrush").AddComponent<FlowersGenerator>();
        brush->parent = field;
        brush->flowerTemplate = "TestFlower";
    }
    // A flower standing at `at`, planted by the brush or placed by hand.
    Flower& Put(vec3 at, bool planted) {
        eng::Object* o = eng::Instantiate("TestFlower", at, eng::Identity(), &field->transform);
        Flower* f = o->GetComponent<Flower>();
        if (planted) brush->generatedFlowers.push_back(f);
        return *f;
    }
    std::vector<vec3> Planted() const {
        std::vector<vec3> out;
        for (auto& r : brush->generatedFlowers)
            if (r) out.push_back(r->transform().position());
        return out;
    }
    int Standing() const { return field->transform.childCount(); }
    eng::Object* field = nullptr;
    FlowersGenerator* brush = nullptr;
};

TEST_F(FlowersGeneratorTest, ErasingTakesThePlantedFlowersInsideTheBrushAndNothingElse) {
    Flower& byHand = Put({0.5f, 0, 0}, false);
    Put({1, 0, 0}, true);
    Put({2.9f, 0, 0}, true);
    Put({3.1f, 0, 0}, true);  // outside
    brush->isErasing = true;
    brush->GenerateFlowers();
    EXPECT_EQ(Planted(), (std::vector<vec3>{{3.1f, 0, 0}}));
    EXPECT_EQ(Standing(), 2);
    EXPECT_EQ(byHand.transform().position(), vec3(0.5f, 0, 0));

    brush->GenerateFlowers();  // nothing planted is inside: nothing goes, nothing comes
    EXPECT_EQ(Planted().size(), 1u);
    EXPECT_EQ(Standing(), 2);
}

TEST_F(FlowersGeneratorTest, PlantingPutsAmountFlowersInTheBrushAndThinsTheArea) {
    brush->isErasing = false;
    brush->amount = 40;
    brush->radius = 3;
    brush->destroyDistance = 1;
    brush->flowerTier = 2;
    brush->customFlowerIndexForModel = 3;
    brush->transform().localPosition = {10, 1, 0};
    Flower& byHand = Put({10, 1, 0}, false);  // among the new ones, yet never thinned
    brush->GenerateFlowers();
    std::vector<vec3> planted = Planted();
    EXPECT_GT(planted.size(), 3u);
    EXPECT_LT(planted.size(), 40u) << "forty in a 3 m disc cannot all keep 1 m apart";
    for (size_t i = 0; i < planted.size(); ++i) {
        EXPECT_LE(glm::distance(planted[i], vec3(10, 1, 0)), 3.0f);
        EXPECT_EQ(planted[i].y, 1.0f);
        for (size_t k = i + 1; k < planted.size(); ++k) EXPECT_GE(glm::distance(planted[i], planted[k]), 1.0f);
    }
    for (auto& r : brush->generatedFlowers) {
        EXPECT_EQ(r->tier, 2);
        EXPECT_EQ(r->customIndexForModel, 3);
        EXPECT_EQ(r->transform().parent(), &field->transform);
    }
    EXPECT_TRUE(byHand.isAlive);
    EXPECT_EQ(Standing(), int(planted.size()) + 1);
}

TEST_F(FlowersGeneratorTest, PlantingNoneStillThinsTheBrushAreaOnly) {
    Put({0, 0, 0}, true);
    Put({0.5f, 0, 0}, true);
    Put({20, 0, 0}, true);
    Put({20.5f, 0, 0}, true);  // a close pair outside the brush stays
    brush->isErasing = false;
    brush->amount = 0;
    brush->GenerateFlowers();
    EXPECT_EQ(Planted(), (std::vector<vec3>{{0.5f, 0, 0}, {20, 0, 0}, {20.5f, 0, 0}}));
    brush->ClearAll();
    EXPECT_EQ(Planted(), (std::vector<vec3>{{0.5f, 0, 0}, {20.5f, 0, 0}}));
}

TEST_F(FlowersGeneratorTest, ReplantingKeepsEveryPositionWithTheNewSettingsAndDestroyAllLeavesTheHandPlaced) {
    Put({0, 0, 0}, false);
    Put({1, 0, 0}, true);
    Put({5, 0, 2}, true);
    brush->flowerTier = 4;
    brush->customFlowerIndexForModel = 2;
    std::vector<vec3> before = Planted();
    std::vector<eng::Ref<Flower>> old = brush->generatedFlowers;
    brush->UpdateAllFlower();
    EXPECT_EQ(Planted(), before);  // the copies stand where the old ones stood, before they start
    for (auto& r : old) EXPECT_FALSE(r) << "the old flowers are gone at once";
    Frames(1);  // the new copies start: a fresh model and the strength of their new level
    for (auto& r : brush->generatedFlowers) {
        EXPECT_EQ(r->tier, 4);
        EXPECT_EQ(r->customIndexForModel, 2);
        EXPECT_EQ(r->baseHP, 500);
        EXPECT_EQ(r->rewardCurrencyLevel, 2);
        EXPECT_TRUE(r->flowerModel);
    }
    EXPECT_EQ(Standing(), 3);

    brush->DestroyAllFlower();
    EXPECT_TRUE(brush->generatedFlowers.empty());
    EXPECT_TRUE(brush->collidedFlowers.empty());
    EXPECT_EQ(Standing(), 1);
}

}  // namespace
