/*
 * Checks the wild hives and the wild bees beside them: how they are placed on an island, when a
 * hive lets its bees be merged, and what the saved record keeps from coming back. PlaceWildLife
 * fills the named places, and the merge button follows the bees in the record without waiting for
 * a frame. Merge and tamed identities in the record decide whether a hive is used and whether a
 * bee appears, so tests of a rebuilt island write them before placing. The last test runs on the
 * full game scene instead and walks the keeper into a wild bee.
 */
#include <gtest/gtest.h>

#include "balance/Content.h"
#include "buildings/BuildingWildBeeHive.h"
#include "content/ApplyContent.h"
#include "content/BeeTemplates.h"
#include "content/ModelTemplates.h"
#include "content/WildLife.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "island/LevelManager.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class WildHive : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        PlayerDataManager::Clear();
        ApplyContent();
        RegisterBeeTemplates();
        content::RegisterModelTemplates();
        island = &CreateObject("Island").AddComponent<Level>();
        // Hives placed on this island ask for bees of this level and give one level higher, so 2
        // here leads to the 2 and 3 expected below.
        island->hireBeeLevel = 2;
        LevelManager::Instance().currentLevel = island;
        Object& places = CreateObject("Places", &island->transform());
        CreateObject("WildHive1", &places.transform).transform.localPosition = vec3(10, 0, 0);
        CreateObject("WildHive2", &places.transform).transform.localPosition = vec3(-10, 0, 0);
    }
    BuildingWildBeeHive& Hive(int i) {
        // The path exists once PlaceWildLife has filled the place; calling this earlier would
        // dereference a null transform.
        Transform* t = island->transform().Find("Places/WildHive" + std::to_string(i) + "/WildBeeHive");
        return *t->object().GetComponent<BuildingWildBeeHive>();
    }
    Level* island = nullptr;
};

TEST_F(WildHive, MergeButtonFollowsTheRecordAndTheHiveIsUsedOnce) {
    PlaceWildLife(*island);
    Frames(2);
    BuildingWildBeeHive& hive = Hive(1);
    EXPECT_EQ(hive.requirementLevel, 2);
    EXPECT_EQ(hive.resultLevel, 3);
    EXPECT_TRUE(hive.buildingModel);
    Record().AddBee(BeeRarity::Common, 2);
    Record().AddBee(BeeRarity::Common, 2);
    Record().AddBee(BeeRarity::Rare, 2);  // only Common bees count
    // Three level 2 bees are recorded by now, but one is Rare. The button stays off until the
    // third Common one is added.
    EXPECT_FALSE(hive.mergeButton->interactable);
    Record().AddBee(BeeRarity::Common, 2);
    EXPECT_TRUE(hive.mergeButton->interactable);

    int clicks = 0;
    BuildingWildBeeHive::clicked.Add([&](BuildingWildBeeHive& h) {
        ++clicks;
        // The listener stores the merge identity, and that entry is what turns the hive to Used.
        // The second click then meets a disabled button and raises no event.
        Record().AddMergeID(h.mergeID);
    });
    hive.mergeButton->Click();
    hive.mergeButton->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hive.state(), WildHiveState::Used);
    EXPECT_FALSE(hive.mergeButton->interactable);
    EXPECT_EQ(Hive(2).state(), WildHiveState::Available);
}

// The panel's count is the hive's own requirement, and the button waits for that many bees.
TEST_F(WildHive, PanelShowsTheBeesTheHiveAsksFor) {
    PlaceWildLife(*island);
    // Changed after placing but before the first frames, so the panel takes its number from 4.
    Hive(1).requirementBeesCount = 4;
    Frames(2);
    BuildingWildBeeHive& hive = Hive(1);
    ASSERT_TRUE(hive.requirementImage);
    Text* count = hive.requirementImage->object().GetComponentInChildren<Text>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "4");
    // Three bees are enough for a hive with its default requirement, so the button staying off
    // here shows that it reads the hive's own count.
    for (int i = 0; i < 3; ++i) Record().AddBee(BeeRarity::Common, 2);
    EXPECT_FALSE(hive.mergeButton->interactable);
    Record().AddBee(BeeRarity::Common, 2);
    EXPECT_TRUE(hive.mergeButton->interactable);
}

TEST_F(WildHive, TamedWildBeesStayGoneWhenTheIslandIsBuiltAgain) {
    Record().AddTamedID(11);  // the bee beside hive 1
    // Marks hive 2 as used. Both identities are recorded before placing, as they are looked up
    // when the hives and bees are set up.
    Record().AddMergeID(2);
    PlaceWildLife(*island);
    Frames(2);
    EXPECT_EQ(island->transform().Find("Places/WildHive1/WildBee"), nullptr);
    // Using a hive and taming its bee are recorded apart: hive 2 is used, yet its bee is still
    // there.
    EXPECT_NE(island->transform().Find("Places/WildHive2/WildBee"), nullptr);
    EXPECT_EQ(Hive(2).state(), WildHiveState::Used);
    PlaceWildLife(*island);  // placing again adds nothing
    // The two children are the hive and its bee; a second placing that did not look for them would
    // leave four.
    EXPECT_EQ(island->transform().Find("Places/WildHive2")->childCount(), 2);
}

}  // namespace

#include "bees/Bee.h"
#include "player/Player.h"
#include "tests/support/GameScene.h"

namespace {

using GameSceneBees = testing_support::TestWorld;

// On the real first island: walking up to the wild bee beside a wild hive tames it.
TEST_F(GameSceneBees, WalkingIntoAWildBeeTamesIt) {
    ASSERT_TRUE(island_testing::StartGameScene());
    Frames(10);
    Bee* wild = nullptr;
    for (Bee* b : World::Get().FindObjectsOfType<Bee>())
        if (b->beeState == BeeState::Wild) wild = b;
    ASSERT_NE(wild, nullptr);
    Player* keeper = Player::Current();
    int tamed = 0;
    Player::beeTamed.Add([&](Bee&) { ++tamed; });
    // The bee's starting point is used, not its present one, and the keeper keeps his own height
    // so that he is not put into or above the ground.
    vec3 at = wild->startPosition;
    keeper->TeleportTo(vec3(at.x, keeper->transform().position().y, at.z));
    // Four seconds at the usual frame length, well past the 0.2 s the tamer needs before it is
    // ready.
    Frames(240);
    EXPECT_EQ(tamed, 1);
    EXPECT_EQ(keeper->bees.size(), 1u);
    // The exact state is left open, because the bee may still be in its taming turn or already at
    // work.
    EXPECT_NE(wild->beeState, BeeState::Wild);
}

}  // namespace
