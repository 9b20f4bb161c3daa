// The HUD: the counting gold, the honey list, the bag numbers and the bag bar.
#include <gtest/gtest.h>

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "player/HoneyBag.h"
#include "tests/support/EconomyFixture.h"
#include "balance/GameExtensions.h"
#include "ui/CurrenciesBox.h"
#include "ui/CurrencyUI.h"
#include "ui/GoldBox.h"
#include "ui/UICurrenciesFill.h"
#include "ui/UICurrentBagFill.h"
#include "ui/GradeBandSprite.h"

namespace {

// Builds a small HUD by hand: the gold label, the honey list and the bag bar inside its fill. The
// components reach each other through public fields, so SetUp has to wire every link a test relies
// on. The raw pointers at the end belong to their objects and are good only as long as those
// objects live.
class Hud : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // The index is the grade: grade 0 is red and grade 1 blue, which the segment test reads
        // back from the bar.
        DataManager::Instance().flowerModelsData = {{"", eng::vec4(1, 0, 0, 1), ""},
                                                    {"", eng::vec4(0, 0, 1, 1), ""}};
        // The list and the bar both name this template, so an entry carries an image for the bar's
        // segments as well as a text for the list's lines.
        eng::Templates::Register("Entry", [](eng::Object& o) {
            o.AddComponent<eng::RectTransform>();
            auto& e = o.AddComponent<CurrencyUI>();
            e.image = &o.AddComponent<eng::Image>();
            e.textUI = &eng::ui::CreateText("Text", o.transform, "");
        });
        // Holds back the waking of the new objects until SetUp ends, so the components wake with
        // the fields assigned below already filled in.
        eng::BuildScope build;
        eng::Canvas& canvas = eng::ui::CreateCanvas("HUD");
        auto& t = canvas.object().transform;
        gold = &eng::ui::CreateText("Gold", t, "").object().AddComponent<GoldBox>();
        gold->textUI = gold->GetComponent<eng::Text>();
        box = &eng::ui::CreateElement("Box", t).object().AddComponent<CurrenciesBox>();
        box->currencyUITemplate = "Entry";
        // The bar itself starts with height 0 and takes its full height from this parent, so the
        // 300 here sets the scale for the heights the tests expect.
        eng::RectTransform& fillRect = eng::ui::CreateElement("Fill", t, {60, 300});
        fill = &fillRect.object().AddComponent<UICurrenciesFill>();
        fill->currentValueText = &eng::ui::CreateText("Current", fillRect.object().transform, "");
        fill->maxValueText = &eng::ui::CreateText("Max", fillRect.object().transform, "");
        fill->fullText = &eng::CreateObject("Full", &fillRect.object().transform);
        bar = &eng::ui::CreateElement("Bar", fillRect.object().transform, {40, 0})
                   .object()
                   .AddComponent<UICurrentBagFill>();
        bar->uiCurrenciesFill = fill;
        bar->currencyUITemplate = "Entry";
    }
    float BarHeight() const { return bar->GetComponent<eng::RectTransform>()->sizeDelta.y; }
    GoldBox* gold;
    CurrenciesBox* box;
    UICurrenciesFill* fill;
    UICurrentBagFill* bar;
};

TEST_F(Hud, EmptyBag) {
    Frames(2);
    EXPECT_FLOAT_EQ(bar->maxHeight, 300);
    EXPECT_FALSE(fill->fullText->activeSelf());
    EXPECT_FLOAT_EQ(BarHeight(), 0);
    EXPECT_TRUE(bar->currencyUIs.empty());
    EXPECT_TRUE(box->currencyUIs.empty());
}

TEST_F(Hud, SegmentsShareTheBarByGradeAndLeaveWithTheirGrade) {
    Record().ChangeCurrency(0, 25);
    Record().ChangeCurrency(1, 75);  // exactly the capacity of 100
    Frames(1);
    EXPECT_TRUE(fill->fullText->activeSelf());
    EXPECT_FLOAT_EQ(BarHeight(), 300);
    ASSERT_EQ(bar->currencyUIs.size(), 2u);
    auto height = [](CurrencyUI* e) { return e->GetComponent<eng::RectTransform>()->sizeDelta.y; };
    // Each grade takes its share of the capacity: 25 of 100 on a bar 300 high is 75, and 75 of 100
    // is 225. Together they make up the full BarHeight.
    EXPECT_FLOAT_EQ(height(bar->currencyUIs[0].get()), 75);
    EXPECT_FLOAT_EQ(height(bar->currencyUIs[1].get()), 225);
    EXPECT_EQ(bar->currencyUIs[1]->image->color, eng::vec4(0, 0, 1, 1));
    for (auto& e : bar->currencyUIs)
        EXPECT_EQ(e->image->spriteName, GradeBandSprite(e->currencyLevel)) << "bands across the bar";
    ASSERT_EQ(box->currencyUIs.size(), 2u);
    EXPECT_EQ(box->currencyUIs[1]->textUI->text, GameExtensions::ToShortView(75.0));

    Record().ChangeCurrency(0, -25);  // sold out: the record drops the grade
    Frames(1);
    ASSERT_EQ(bar->currencyUIs.size(), 1u) << "its segment goes in the same frame";
    EXPECT_EQ(bar->currencyUIs[0]->currencyLevel, 1);
    EXPECT_FALSE(fill->fullText->activeSelf());
}

// The honey lines read in order of grade whatever order the bag took them in, each amount in the
// short view like every number on screen (a full "179735000.05" outgrows its line).
TEST_F(Hud, HoneyLinesStandInOrderOfGradeInTheShortView) {
    // The grades arrive as 2, 0, 1, so a list that kept the order of arrival would fail the row
    // check.
    Record().ChangeCurrency(2, 179735000.05);
    Record().ChangeCurrency(0, 440000.01);
    Record().ChangeCurrency(1, 12.5);
    Frames(1);
    ASSERT_EQ(box->currencyUIs.size(), 3u);
    for (auto& e : box->currencyUIs) {
        // Rows run down from y 0, so the negated y divided by the row height is the row number: a
        // line two heights down must hold grade 2.
        float row = -e->GetComponent<eng::RectTransform>()->anchoredPosition.y /
                    e->GetComponent<eng::RectTransform>()->sizeDelta.y;
        EXPECT_FLOAT_EQ(row, float(e->currencyLevel)) << "grade " << e->currencyLevel;
    }
    auto textOf = [&](int grade) {
        for (auto& e : box->currencyUIs)
            if (e->currencyLevel == grade) return e->textUI->text;
        // A grade without a line gives an empty text, so the comparison fails with a readable
        // message instead of a crash.
        return std::string();
    };
    // 179735000.05 / 1e6 is 179.735, cut to one decimal before the unit; 12.5 needs no unit and
    // shows two decimals.
    EXPECT_EQ(textOf(2), "179.7M");
    EXPECT_EQ(textOf(0), "440.0k");
    EXPECT_EQ(textOf(1), "12.50");
}

TEST_F(Hud, GoldCountsUpSmoothly) {
    Frames(1, 0.1f);
    Record().ChangeGold(1000);
    Frames(1, 0.1f);
    // The count starts from 0, so one frame of 0.1 s covers 1000 * 3 * 0.1 = 300.
    EXPECT_NEAR(gold->currentValue, 300, 1e-3) << "three times the remaining distance per second";
    // Each such frame leaves 70 % of the distance: after five, 700 * 0.7^5 is about 118, so the
    // count stands near 882.
    Frames(5, 0.1f);
    EXPECT_GT(gold->currentValue, 800);
    EXPECT_LT(gold->currentValue, 1000);
    Frames(1, 0.5f);  // a frame of a third of a second or longer closes the whole distance
    EXPECT_DOUBLE_EQ(gold->currentValue, 1000);
}

}  // namespace
