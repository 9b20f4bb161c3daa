// The island changer and its two payment buttons.
#include <gtest/gtest.h>

#include <vector>

#include "balance/DataManager.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/NextLevelButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

// Checks that an island change can be paid with gold or with honey at one price, set to 12 before
// the changer is built. The first frame brings the changer's cost and both buttons up to date, so
// each test fills the record before running it. A click then pays, raises the event of the pressed
// button's own type and closes the panel, all without another frame.
class LevelChanger : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        DataManager::Instance().changeLevelCosts = {12};
        eng::BuildScope build;
        eng::Object& root = eng::CreateObject("Changer");
        changer = &root.AddComponent<BuildingLevelChanger>();
        eng::Canvas& canvas = eng::ui::CreateCanvas("Canvas");
        canvas.object().transform.SetParent(&root.transform);
        gold = &eng::ui::CreateButton("Gold", canvas.object().transform);
        gold->object().AddComponent<NextLevelButton>().textUI =
            &eng::ui::CreateText("Price", gold->object().transform, "");
        honey = &eng::ui::CreateButton("Honey", canvas.object().transform);
        honey->object().AddComponent<NextLevelButtonHoney>();
    }
    BuildingLevelChanger* changer;
    eng::Button *gold, *honey;
};

TEST_F(LevelChanger, GoldEqualToThePriceIsEnoughAndLeavesNothing) {
    Record().gold = 12;
    Frames(1);
    EXPECT_DOUBLE_EQ(changer->cost, 12);
    EXPECT_EQ(gold->GetComponent<NextLevelButton>()->textUI->text, "12.00");
    EXPECT_TRUE(gold->interactable);
    EXPECT_FALSE(honey->interactable);
    int paid = 0;
    NextLevelButton::clicked.Add([&] { ++paid; });
    gold->Click();
    EXPECT_EQ(paid, 1);
    EXPECT_DOUBLE_EQ(Record().gold, 0);
    EXPECT_FALSE(gold->interactable) << "stays disabled after its click";
    Record().ChangeGold(100);
    EXPECT_TRUE(gold->interactable) << "until gold next changes; the island change replaces it";
}

// Honey pays unit for unit whatever its grade: the price of 12 takes all 10 of grade 0, whose
// entry disappears, then 2 of the 5 in grade 1, and leaves grade 2 alone. The 23 units left would
// cover the price again, yet the button is shut after its click.
TEST_F(LevelChanger, HoneyPaysFromTheGradesInBagOrder) {
    Record().ChangeCurrency(0, 10);
    Record().ChangeCurrency(1, 5);
    Record().ChangeCurrency(2, 20);
    Frames(1);
    ASSERT_TRUE(honey->interactable);
    int goldEvents = 0, honeyEvents = 0;
    NextLevelButton::clicked.Add([&] { ++goldEvents; });
    NextLevelButtonHoney::clicked.Add([&] { ++honeyEvents; });
    honey->Click();
    EXPECT_EQ(goldEvents, 0);
    EXPECT_EQ(honeyEvents, 1);
    std::vector<Currency> left = {{1, 3}, {2, 20}};
    EXPECT_EQ(Record().currencies, left);
    EXPECT_FALSE(honey->interactable);
}

TEST_F(LevelChanger, APaidChangeClosesThePanelAndReports) {
    Record().gold = 50;
    Frames(1);
    // The changer's own object stands in for the visitor; opening first is what makes the closing
    // after the click visible.
    changer->Activate(changer->object());
    ASSERT_TRUE(changer->isActive);
    gold->Click();
    EXPECT_FALSE(changer->isActive);
}

}  // namespace
