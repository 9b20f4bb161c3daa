// The bag: cut to free space, the last grade kept across restarts, the fill easing and the shader
// values at the ends, the size by level and the colour texture.
#include <gtest/gtest.h>

#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Prefs.h"
#include "player/HoneyCollector.h"
#include "tests/support/KeeperFixture.h"

// Drives one bag of capacity 60 on a test keeper and checks what it stores and shows. Honey enters
// through AddCurrency or straight into the player's record, while the honeyCollected event sets
// only the last grade. Frames then let the shown fill catch up with the record. Results are read
// from the record, the saved prefs, the bag's material and its scale.
class HoneyBagTest : public KeeperFixture {
  protected:
    void SetUp() override {
        KeeperFixture::SetUp();
        // Grade 0 is red and grade 1 blue, so the foam colour tells which grade the bag took last.
        DataManager::Instance().flowerModelsData = {{"m", eng::vec4(1, 0, 0, 1), ""},
                                                    {"m", eng::vec4(0, 0, 1, 1), ""}};
        MakeKeeper();
        Frames(1);
        bag->capacity = 60;
    }
};

TEST_F(HoneyBagTest, AddingIsCutToTheFreeSpaceAndRecordsTheGrade) {
    struct Case {
        // With 55 held only 5 of the 10 fit, giving 60. A bag already at 70 takes nothing but
        // isn't trimmed back to 60.
        double holding, adding, expectedTotal;
    } cases[] = {{55, 10, 60}, {60, 10, 60}, {0, 10, 10}, {20, 40, 60}, {70, 10, 70}};  // 70: over capacity
    for (auto c : cases) {
        Record().currencies = {{0, c.holding}};
        bag->AddCurrency(1, c.adding);
        EXPECT_DOUBLE_EQ(Record().GetCurrenciesCount(), c.expectedTotal) << c.holding << "+" << c.adding;
        EXPECT_EQ(bag->finalCurrencyLevel, 1);
        EXPECT_EQ(eng::Prefs::GetInt(HoneyBag::kFinalCurrencyKey), 1);
    }
}

TEST_F(HoneyBagTest, TheLastGradeSurvivesARestart) {
    HoneyCollector::honeyCollected.Invoke(1, 5.0);
    EXPECT_EQ(eng::Prefs::GetInt(HoneyBag::kFinalCurrencyKey), 1);
    eng::Prefs::Save();
    // Dropping the loaded prefs after the save makes the second bag depend on what was written
    // out.
    eng::Prefs::Unload();
    auto& other = eng::CreateObject("Bag2").AddComponent<HoneyBag>();
    EXPECT_EQ(other.finalCurrencyLevel, 1);
}

TEST_F(HoneyBagTest, ShownFillEasesAtOneBagPerSecondAndTheShaderValueHasFixedEnds) {
    Record().ChangeCurrency(0, 30);  // half
    Frames(1, 0.25f);
    EXPECT_NEAR(bag->currentFillAmount, 0.25, 1e-6);
    // Another half second could reach 0.75, but the fill stops at its target, 30 / 60 = 0.5.
    Frames(2, 0.25f);
    EXPECT_NEAR(bag->currentFillAmount, 0.5, 1e-6);
    EXPECT_NEAR(bag->fillShaderValue, 3.7 * 0.5, 1e-6);
    EXPECT_FLOAT_EQ(bag->material->GetFloat("_FillAmount"), float(3.7 * 0.5));

    struct Case {
        double shown, value;
    } cases[] = {{0, 10}, {-0.1, 10}, {1, -10}, {1.2, -10}, {0.25, 3.7 * 0.75}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(HoneyBag::FillShaderValueFor(c.shown, 3.7), c.value) << c.shown;
}

TEST_F(HoneyBagTest, AlmostEmptyCountsAsEmpty) {
    Record().currencies = {{0, 0.5}};  // 0.5 / 60 is below 0.01
    // Assigning currencies directly bypasses the record's own methods, so the test raises the
    // change event itself.
    PlayerDataManager::currenciesChanged.Invoke();
    Frames(5);
    EXPECT_EQ(bag->absoluteFillAmount, 0);
    EXPECT_EQ(bag->fillShaderValue, 10);
    Record().currencies = {{0, 60}};
    PlayerDataManager::currenciesChanged.Invoke();
    Frames(70);
    EXPECT_EQ(bag->absoluteFillAmount, 1);
    EXPECT_EQ(bag->fillShaderValue, -10);
}

TEST_F(HoneyBagTest, SizeGrowsWithTheBagLevelUpToThreeTimes) {
    struct Case {
        int level;
        // The scales fit 1 + 0.1 * level * multiplier, capped at 3: level 25 would give 3.5.
        float multiplier, scale;
    } cases[] = {{0, 4, 1}, {5, 1, 1.5f}, {25, 1, 3}, {5, 5, 3}, {100, 1, 3}};
    for (auto c : cases) {
        Record().bagLevel = c.level;
        SettingsManager::Instance().bagScaleMultiplier = c.multiplier;
        bag->UpdateBag();
        EXPECT_FLOAT_EQ(bag->transform().localScale.x, c.scale) << c.level << " x" << c.multiplier;
        EXPECT_EQ(bag->upgradeLevel, c.level);
    }
}

// Collected honey is announced (the bag records its grade) before the game manager adds it.
TEST_F(HoneyBagTest, ColourTextureFollowsTheLastGradeAndStaysWhenTheBagEmpties) {
    eng::Clock::Advance(1);
    HoneyCollector::honeyCollected.Invoke(1, 5.0);
    bag->AddCurrency(1, 5);
    ASSERT_TRUE(bag->texture);
    EXPECT_EQ(bag->texture->width(), 128);
    EXPECT_EQ(bag->material->GetTexture("RainbowTexture"), bag->texture);
    EXPECT_EQ(bag->material->GetColor("_FoamColor"), eng::vec4(0, 0, 1, 1));
    auto shown = bag->texture;
    // Within half a second of the last update the colour is not redrawn.
    bag->AddCurrency(0, 5);
    EXPECT_EQ(bag->texture, shown);
    // With the half-second limit over, only the empty bag can explain the unchanged texture.
    eng::Clock::Advance(1);
    Record().currencies.clear();  // everything sold
    PlayerDataManager::currenciesChanged.Invoke();
    EXPECT_EQ(bag->texture, shown);
    eng::Clock::Advance(1);
    HoneyCollector::honeyCollected.Invoke(0, 5.0);
    bag->AddCurrency(0, 5);
    EXPECT_NE(bag->texture, shown);
    EXPECT_EQ(bag->material->GetColor("_FoamColor"), eng::vec4(1, 0, 0, 1));
}
