// Honey grades told apart by more than colour: the band count of each grade, the band
// textures of the world and the bag bar, and the shared honey look of a grade.
#include <gtest/gtest.h>

#include "balance/DataManager.h"
#include "balance/GradeLook.h"
#include "bees/HoneyBall.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "player/Player.h"
#include "tests/support/TestWorld.h"
#include "tests/support/GameScene.h"
#include "ui/GradeBandSprite.h"
#include "world/Flower.h"
#include "world/GradeBands.h"
#include "world/MaterialLibrary.h"

namespace {

// Runs of dark texels along the texture's longer side.
int DarkRuns(const eng::Texture& t) {
    bool alongX = t.width() >= t.height();
    int n = alongX ? t.width() : t.height(), runs = 0;
    bool wasDark = false;
    for (int i = 0; i < n; ++i) {
        // Only the first row or column is read, so the bands have to run straight across the
        // shorter side. Red below 0.9 counts as dark, which leaves the pure white ends out.
        bool dark = (alongX ? t.GetPixel(i, 0) : t.GetPixel(0, i)).r < 0.9f;
        // Adds one only where a light texel is followed by a dark one, so a band counts once
        // however wide it is: light, dark, dark, light, dark gives 2.
        runs += dark && !wasDark;
        wasDark = dark;
    }
    return runs;
}

TEST(GradeLookTest, NeighbouringGradesNeverShareABandPattern) {
    // The count repeats every four grades: 71 leaves remainder 3 and gets 4 bands, like grade 3.
    // Grade -1 continues the cycle downwards and also gets 4; a plain C++ remainder of -1 would
    // lead to 0 bands.
    const struct {
        int grade, bands;
    } cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 1}, {71, 4}, {-1, 4}};
    for (const auto& c : cases) EXPECT_EQ(GradeBands(c.grade), c.bands) << c.grade;
    // The grades of one island (at most four tiers) and any grades next to each other differ.
    for (int first = 0; first < 72; ++first)
        for (int a = first; a < first + kGradeBandKinds; ++a)
            for (int b = a + 1; b < first + kGradeBandKinds; ++b)
                EXPECT_NE(GradeBands(a), GradeBands(b)) << a << " and " << b;
}

TEST(GradeBandsTest, TheWorldsTextureAndTheBagBarsPictureCarryTheGradesBands) {
    for (int grade = 0; grade < 8; ++grade) {
        eng::TexturePtr u = GradeBandTexture(grade);
        eng::TexturePtr bar = eng::Sprites::Find(GradeBandSprite(grade));
        ASSERT_TRUE(bar);
        EXPECT_EQ(u->height(), 1) << "bands along u";
        EXPECT_GT(bar->height(), bar->width()) << "bands from the image's bottom to its top";
        // One set of checks serves both pictures, since DarkRuns picks the axis by shape: the row
        // of the world's strip, the column of the upright bar.
        for (const eng::Texture* t : {u.get(), bar.get()}) {
            EXPECT_EQ(DarkRuns(*t), GradeBands(grade)) << grade;
            EXPECT_EQ(t->GetPixel(0, 0), eng::vec4(1.0f)) << "the ends stay the honey's own colour";
            EXPECT_EQ(t->GetPixel(t->width() - 1, t->height() - 1), eng::vec4(1.0f));
        }
        EXPECT_FALSE(u->filterLinear) << "crisp band edges";
        eng::vec4 region;
        EXPECT_TRUE(eng::Sprites::AtlasRegion(GradeBandSprite(grade), region))
            << "drawn with the HUD's batch";
    }
}

class HoneyLook : public testing_support::TestWorld {};

TEST_F(HoneyLook, AGradeHasOneSharedBandedMaterialOfItsFlowersColour) {
    // Two models for three grades, so that grade 2 has to wrap: 2 % 2 picks the first model again.
    // The list is set before the first HoneyMaterial call because the colours expected below come
    // from it.
    DataManager::Instance().flowerModelsData = {{"", eng::vec4(1, 0, 0, 1), "petal_red"},
                                                {"", eng::vec4(0, 0, 1, 1), "petal_blue"}};
    eng::MaterialPtr first = HoneyMaterial(0), second = HoneyMaterial(1), wrapped = HoneyMaterial(2);
    EXPECT_EQ(HoneyMaterial(0), first) << "one material a grade: its balls draw in one batch";
    EXPECT_EQ(first->color(), eng::vec4(1, 0, 0, 1));
    EXPECT_EQ(second->color(), eng::vec4(0, 0, 1, 1));
    EXPECT_EQ(first->GetTexture("_MainTex"), GradeBandTexture(0));
    EXPECT_EQ(second->GetTexture("_MainTex"), GradeBandTexture(1));
    // Grade 2 wraps to the first flower model: its colour, but bands of its own.
    EXPECT_EQ(wrapped->color(), first->color());
    EXPECT_EQ(wrapped->GetTexture("_MainTex"), GradeBandTexture(2));
    // The honey look needs a material of its own: putting the band texture on the flower's
    // material would stripe the petals too.
    EXPECT_FALSE(MaterialLibrary::Get("petal_red")->GetTexture("_MainTex"))
        << "the flowers keep plain petals";
}

class GameSceneHoney : public testing_support::TestWorld {};

TEST_F(GameSceneHoney, PiecesTheKeeperKnocksOffTheShippedFlowersCarryTheirGradesBands) {
    ASSERT_TRUE(island_testing::StartGameScene());
    Player* keeper = Player::Current();
    ASSERT_TRUE(keeper);
    std::vector<Flower*> flowers = island_testing::Flowers();
    ASSERT_FALSE(flowers.empty());
    Flower& f = *flowers.front();
    // The hit is a share of the flower's own baseHP, so the test holds whatever strength the
    // shipped flower has.
    f.Attacked(f.baseHP * 0.6, &keeper->object());
    Frames(30);
    int pieces = 0;
    for (HoneyBall* b : eng::World::Get().FindObjectsOfType<HoneyBall>()) {
        ++pieces;
        eng::MeshRenderer* r = b->GetComponent<eng::MeshRenderer>();
        ASSERT_TRUE(r);
        // Each piece is compared by its own currencyLevel, and with the shared material itself, so
        // a private copy that merely looks the same would fail.
        EXPECT_EQ(r->sharedMaterial(), HoneyMaterial(b->currencyLevel));
        EXPECT_FALSE(r->mesh->uvs.empty()) << "the petal carries u along its length";
    }
    // Without this the test would pass with no pieces at all, as the loop would check nothing.
    EXPECT_GT(pieces, 0);
}

}  // namespace
