// Islands: hire level, the roster update on even islands, the template choice past the designed
// list and after a restart, bonus rolls and bonus islands, recolouring and sea colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "island/LevelManager.h"
#include "tests/support/TestWorld.h"

namespace {

// Fixture with a small world whose parts can be told apart. Five plain templates form the designed
// list, "Own" also carries its own sea colours, and B0 and B1 are the bonus islands. The designed
// materials in `own` and the pool in `levelsMaterials` are created separately, so comparing
// materials shows whether an island was recoloured.
class LevelManagerTest : public testing_support::TestWorld {
  protected:
    LevelManager* lm = nullptr;
    std::vector<eng::MaterialPtr> own;  // the designed islands' own materials
    void SetUp() override {
        TestWorld::SetUp();
        own = {eng::Material::Create(), eng::Material::Create()};
        // Returns a builder that runs when a template is instantiated. It captures `this`, so
        // `own` is read at that moment and must be filled before an island is loaded.
        auto island = [this](bool withSea) {
            return [this, withSea](eng::Object& root) {
                auto& level = root.AddComponent<Level>();
                for (int i = 0; i < 2; ++i) {
                    eng::Object& part = eng::ModelKit::AddPart(
                        root, "Part", eng::ModelKit::Box(eng::vec3(1), eng::vec4(1)), nullptr);
                    auto* r = part.GetComponent<eng::MeshRenderer>();
                    // Both parts get the same two materials. A recolour must therefore replace
                    // them on each part, and two parts are enough to compare one against the
                    // other.
                    r->SetSharedMaterials(own);
                    level.polyShapes.push_back(r);
                }
                // Three colours make a sea of the island's own. Without them the list stays empty
                // and the manager has to fall back to a pack.
                if (withSea)
                    level.waterColors.colors = {eng::vec4(1, 0, 0, 1), eng::vec4(0, 1, 0, 1),
                                                eng::vec4(0, 0, 1, 1)};
            };
        };
        for (const char* n : {"T0", "T1", "T2", "T3", "T4"}) eng::Templates::Register(n, island(false));
        eng::Templates::Register("Own", island(true));
        eng::Templates::Register("B0", island(false));
        eng::Templates::Register("B1", island(false));
        lm = &LevelManager::Instance();
        // Five designed islands, index 0 to 4, so an island number of 5 or more is past the list
        // and gets a drawn template.
        lm->levels = {"T0", "T1", "T2", "T3", "T4"};
        lm->bonusLevels = {"B0", "B1"};
        for (int i = 0; i < 6; ++i) lm->levelsMaterials.push_back(eng::Material::Create());
        // The tests expect pack 0 on islands without their own sea and pack 1 on bonus islands.
        // The first colours differ, 0.1 against 0.4, so one colour read is enough to tell which
        // pack was applied.
        lm->waterColorsPacks = {{{eng::vec4(0.1f), eng::vec4(0.2f), eng::vec4(0.3f)}},
                                {{eng::vec4(0.4f), eng::vec4(0.5f), eng::vec4(0.6f)}}};
        eng::Object& sea = eng::CreateObject("Sea");
        eng::ModelKit::AddPart(sea, "Surface", eng::ModelKit::Box(eng::vec3(1), eng::vec4(1)),
                               eng::Material::Create("Sea"));
        lm->waterRenderer = &sea.AddComponent<WaterRenderer>();
        lm->waterRenderer->meshRenderer = sea.GetComponentInChildren<eng::MeshRenderer>();
    }
    std::string Current() const { return lm->currentLevel->object().name; }
    // The first colour of the applied set ends up in this shader property, so it identifies the
    // whole set.
    eng::vec4 Shallow() const {
        return lm->waterRenderer->meshRenderer->material().GetColor("_DepthGradientShallow");
    }
    bool UsesPoolOnly() const {
        for (auto& m : lm->currentLevel->usedMaterials)
            if (std::find(lm->levelsMaterials.begin(), lm->levelsMaterials.end(), m) ==
                lm->levelsMaterials.end())
                return false;
        // An island with no used materials counts as a failure; otherwise the loop would pass
        // without having checked anything.
        return !lm->currentLevel->usedMaterials.empty();
    }
};

TEST_F(LevelManagerTest, HireLevelIsHalfTheIslandIndexAndEvenIslandsUpdateTheRoster) {
    int updates = 0;
    Level::updatePlayersBees.Add([&] { ++updates; });
    // `updates` is a running total over the whole loop, not a count per island. Island 2 raises it
    // to 2 and island 3 leaves it there, while both have hire level 1, since 2/2 and 3/2 both give
    // 1 in whole numbers.
    struct Case {
        int levelNumber, hire, updates;
    } cases[] = {{0, 0, 1}, {1, 0, 1}, {2, 1, 2}, {3, 1, 2}, {4, 2, 3}, {5, 2, 3}};
    for (auto c : cases) {
        Record().levelNumber = c.levelNumber;
        lm->LoadLevel(c.levelNumber);
        EXPECT_EQ(lm->currentLevel->hireBeeLevel, c.hire) << c.levelNumber;
        EXPECT_EQ(updates, c.updates) << c.levelNumber;
    }
}

TEST_F(LevelManagerTest, DesignedIslandsKeepTheirMaterialsAndTheirSea) {
    lm->levels[1] = "Own";
    Record().levelNumber = 1;
    lm->FirstLoadLevel();
    EXPECT_EQ(Current(), "Own");
    EXPECT_EQ(lm->currentLevel->usedMaterials, own);
    EXPECT_EQ(Shallow(), eng::vec4(1, 0, 0, 1));
    Record().levelNumber = 0;
    lm->LoadLevel();
    EXPECT_EQ(Shallow(), eng::vec4(0.1f));  // fewer than three colours of its own: the default pack
}

TEST_F(LevelManagerTest, PastTheDesignedListARecolouredRepeatFromIndexTwoIsDrawnAndKeptOverARestart) {
    // With five templates, island 7 has no entry of its own, so the index must come from a draw
    // over 2 to 4.
    Record().levelNumber = 7;
    lm->LoadLevel();
    int drawn = lm->currentLevelIndex;
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, 4);
    EXPECT_EQ(Record().randomLevelIndex, drawn);
    EXPECT_EQ(Current(), lm->levels[size_t(drawn)]);
    EXPECT_TRUE(UsesPoolOnly());
    // A restart on the same island recreates the same template.
    eng::DestroyImmediate(lm->currentLevel->object());
    // Clearing the index and destroying the island leaves the record's `randomLevelIndex` as the
    // source of the choice. A fresh draw would match the old one only by luck.
    lm->currentLevelIndex = -1;
    lm->FirstLoadLevel();
    EXPECT_EQ(lm->currentLevelIndex, drawn);
    EXPECT_EQ(Current(), lm->levels[size_t(drawn)]);
}

TEST_F(LevelManagerTest, ARepeatAvoidsTheTemplateInUseAndNeverReusesItsMaterials) {
    Record().levelNumber = 9;
    lm->LoadLevel();
    // The draw is random, so one load proves little; forty in a row give a forbidden repeat many
    // chances to show up.
    for (int i = 0; i < 40; ++i) {
        int before = lm->currentLevelIndex;
        // A copy, taken before the load, because LoadLevel replaces `currentLevel` and its list
        // with it.
        std::vector<eng::MaterialPtr> left = lm->currentLevel->usedMaterials;
        lm->LoadLevel();
        // The exclude rule cannot avoid the first index of the range (its lower side is empty), so
        // template 2 may follow itself; any other template in use is never drawn again at once.
        if (before != 2) EXPECT_NE(lm->currentLevelIndex, before);
        EXPECT_GE(lm->currentLevelIndex, 2);
        for (auto& m : lm->currentLevel->usedMaterials) EXPECT_EQ(std::count(left.begin(), left.end(), m), 0);
        // Every recoloured part of an island shows the same set.
        EXPECT_EQ(lm->currentLevel->polyShapes[0]->sharedMaterials(),
                  lm->currentLevel->polyShapes[1]->sharedMaterials());
    }
}

TEST_F(LevelManagerTest, BonusRollsStartFromTheFifthIsland) {
    // Island numbers start at 0, so 0 to 3 are the first four islands and 4 is the fifth.
    for (int n = 0; n < 4; ++n) {
        Record().levelNumber = n;
        lm->RollBonusLevel();
        EXPECT_FALSE(Record().isBonusLevel) << n;
    }
    Record().levelNumber = 4;
    lm->RollBonusLevel();
    EXPECT_TRUE(Record().isBonusLevel);
    // The flag is cleared by hand so that the last check sees the result of the switched-off roll
    // and not the earlier success.
    Record().isBonusLevel = false;
    lm->bonusLevelProbability = -1;  // a designer can switch them off
    lm->RollBonusLevel();
    EXPECT_FALSE(Record().isBonusLevel);
}

TEST_F(LevelManagerTest, BonusIslandsAreRecolouredWithTheBonusSeaAndComeBackAfterARestart) {
    Record().levelNumber = 5;
    Record().isBonusLevel = true;
    std::set<std::string> seen;
    // Were both templates equally likely, twenty loads would all give the same one about once in
    // 500,000 runs, so the check for two names below is stable.
    for (int i = 0; i < 20; ++i) {
        lm->FirstLoadLevel();  // a restart on a bonus island
        EXPECT_TRUE(Current() == "B0" || Current() == "B1");
        EXPECT_TRUE(UsesPoolOnly());
        EXPECT_EQ(Shallow(), eng::vec4(0.4f));
        seen.insert(Current());
    }
    EXPECT_EQ(seen.size(), 2u);  // the bonus template is drawn anew each time
    // Bonus draws leave the saved repeat index alone, so a bonus island does not disturb the
    // template remembered for ordinary repeats.
    EXPECT_EQ(Record().randomLevelIndex, 0);
}

}  // namespace
