// The sell market: warm-up, tick cadence, honey portions, grade order and the summary's life.
#include <gtest/gtest.h>

#include <vector>

#include "balance/SettingsManager.h"
#include "bees/HoneyBall.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/HoneySeller.h"
#include "buildings/SelledInfo.h"
#include "content/GameContent.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "player/Player.h"
#include "tests/support/EconomyFixture.h"
#include "world/GradeBands.h"

namespace {

// Runs one hand-built sell market against the economy fixture's keeper and honey record, stepping
// frames of a chosen length and looking at the balls and the summary that result. Enter and Leave
// call the market's activation directly, so the keeper never has to walk there. The timing tests
// fill the bag, enter and count balls or the honey they carry. The summary test skips the balls
// and raises the seller's sale event itself. Setting sellTime to 1 before entering stands for a
// finished warm-up.
class SellMarket : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // The market finds its row by the name "Row" set below. The row needs a count text because
        // the summary test reads the sum from it.
        eng::Templates::Register("Row", [](eng::Object& o) {
            o.AddComponent<eng::RectTransform>();
            o.AddComponent<SelledInfo>().sellCountText = &eng::ui::CreateText("Count", o.transform, "");
        });
        // The scope lasts until SetUp returns, so the market, its seller and its summary are all
        // created and wired inside it.
        eng::BuildScope build;
        eng::Object& root = eng::CreateObject("SellMarket");
        root.transform.localPosition = eng::vec3(0, 0, 50);  // far from the keeper: balls stay in flight
        market = &root.AddComponent<BuildingSellMarket>();
        market->selledInfoTemplate = "Row";
        eng::Object& seller = eng::CreateObject("Seller", &root.transform);
        market->honeySeller = &seller.AddComponent<HoneySeller>();
        eng::Object& c = eng::CreateObject("Summary", &root.transform);
        c.AddComponent<eng::RectTransform>();
        c.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
        market->soldInfosParent = &eng::CreateObject("Rows", &c.transform);
        summary = &c;
    }
    std::vector<HoneyBall*> Balls() { return eng::World::Get().FindObjectsOfType<HoneyBall>(); }
    // Adds up the honey on the balls that exist right now, so a ball that has landed and gone no
    // longer counts.
    double BallHoney() {
        double v = 0;
        for (HoneyBall* b : Balls()) v += b->value;
        return v;
    }
    void Enter() { market->Activate(keeper->object()); }
    void Leave() { market->DeActivate(keeper->object()); }
    void Sell(int level, double gold) { market->honeySeller->currencySold.Invoke(level, gold); }

    BuildingSellMarket* market;
    eng::Object* summary;
};

TEST_F(SellMarket, WarmsUpThenEveryFifthTickCarriesAPortion) {
    Record().ChangeCurrency(0, 50);
    Frames(1, 0.05f);
    EXPECT_FALSE(summary->activeSelf()) << "nothing sold yet: no summary";
    Enter();
    // 19 frames of 0.05 s make 0.95 s, just short of the full second.
    Frames(19, 0.05f);  // the first second only warms up
    EXPECT_TRUE(Balls().empty());
    int first = 0;  // frames after the warm-up until the constructor's 0.1 s have passed
    // The limit of 10 ends the loop when no ball ever comes, so the checks below fail instead of
    // the test hanging.
    while (Balls().empty() && first < 10) {
        Frames(1, 0.05f);
        ++first;
    }
    // 0.1 s is two frames of 0.05 s; the range leaves room for the frame that completes the second
    // and for rounding.
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 4);
    EXPECT_EQ(BallHoney(), 0) << "the first four balls fly empty";
    // One ball is out already, so three more ticks make four, and the bag still holds its full 50.
    Frames(3, 0.05f);  // one tick per frame from here on
    EXPECT_EQ(Balls().size(), 4u);
    EXPECT_DOUBLE_EQ(Record().GetCurrenciesCount(), 50);
    Frames(1, 0.05f);  // the fifth tick takes capacity / 100 out of the bag at launch
    EXPECT_EQ(Balls().size(), 5u);
    EXPECT_DOUBLE_EQ(BallHoney(), 1.0);
    EXPECT_DOUBLE_EQ(Record().GetCurrenciesCount(), 49);
    for (HoneyBall* b : Balls()) {
        EXPECT_EQ(b->honeyBallState, HoneyBallState::Selling);
        EXPECT_FLOAT_EQ(b->moveSpeed, 15);
        EXPECT_FALSE(b->isCollectable);
    }
}

TEST_F(SellMarket, AtThirtyFramesASecondEverySecondFrameTicks) {
    Record().ChangeCurrency(0, 50);
    market->sellTime = 1;  // as after a plain return
    // Clears the wait set by the constructor, so the count below starts with the first frame.
    market->sellCooldown = 0;
    Frames(1, 1.0f / 30);
    Enter();
    Frames(20, 1.0f / 30);
    // A tick needs two frames of 0.033 s here, while one of 0.05 s is enough. With an interval of
    // 0.05 s and the leftover time carried over, the 0.67 s would give 13 balls, not 10.
    EXPECT_EQ(Balls().size(), 10u);
}

TEST_F(SellMarket, FirstGradeSellsOutBeforeTheNext) {
    SettingsManager::Instance().sellEveryHoney = 1;  // every tick carries honey
    Record().ChangeCurrency(2, 1.5);
    Record().ChangeCurrency(5, 3);
    market->sellTime = 1;
    Frames(1, 0.05f);
    Enter();
    // The constructor's wait is not cleared here, so two frames hold a single tick: 1.5 - 1 = 0.5.
    Frames(2, 0.05f);
    ASSERT_EQ(Record().currencies.size(), 2u);
    EXPECT_DOUBLE_EQ(Record().currencies[0].amount, 0.5);
    // This tick wants 1 but grade 2 has only 0.5 left. It takes that and does not fill up from
    // grade 5, which keeps its 3.
    Frames(1, 0.05f);
    ASSERT_EQ(Record().currencies.size(), 1u);
    EXPECT_EQ(Record().currencies[0].currencyLevel, 5);
    EXPECT_DOUBLE_EQ(Record().currencies[0].amount, 3);
    // Three ticks use up the 3 of grade 5; the remaining frames meet an empty bag.
    Frames(5, 0.05f);
    EXPECT_TRUE(Record().currencies.empty());
    // Comparing the counts works only while no ball lands in between, which the distance set in
    // SetUp provides.
    size_t launched = Balls().size();
    Frames(5, 0.05f);
    EXPECT_EQ(Balls().size(), launched) << "an empty bag stops the ticks";
}

TEST_F(SellMarket, BallsOfTwoGradesInFlightKeepTheirOwnLooks) {
    content::RegisterHoneyBallTemplate();  // the shipped ball, with its renderer
    GameManager::Instance().honeyBallTemplate = content::kHoneyBallTemplate;
    SettingsManager::Instance().sellEveryHoney = 1;
    // Each grade holds less than one portion, so each is used up by one tick and two balls of
    // different grades follow each other.
    Record().ChangeCurrency(2, 0.5);
    Record().ChangeCurrency(3, 0.5);
    market->sellTime = 1;
    Enter();
    Frames(6, 0.05f);
    std::vector<HoneyBall*> balls = Balls();
    ASSERT_GE(balls.size(), 2u);
    // Without two different grades in flight the loop below would prove nothing.
    ASSERT_NE(balls.front()->currencyLevel, balls.back()->currencyLevel);
    for (HoneyBall* b : balls) {
        ASSERT_EQ(b->renderers.size(), 1u);
        // Checked after both launches, so a later ball that changed the look of an earlier one
        // would show here.
        EXPECT_EQ(b->renderers[0]->sharedMaterial(), HoneyMaterial(b->currencyLevel))
            << "grade " << b->currencyLevel;
    }
}

TEST_F(SellMarket, AlwaysIntegerRoundsThePortionUp) {
    auto& s = SettingsManager::Instance();
    s.sellEveryHoney = 1;
    s.alwaysInteger = true;
    // 230 / 100 = 2.3, which rounding to the nearest would make 2; only rounding up gives 3 and
    // leaves 10 - 3 = 7.
    capacity->value = 230;  // portion 2.3
    keeper->UpdateHoneyBag();
    Record().ChangeCurrency(0, 10);
    market->sellTime = 1;
    Frames(1, 0.05f);
    Enter();
    Frames(2, 0.05f);
    EXPECT_DOUBLE_EQ(BallHoney(), 3);
    EXPECT_DOUBLE_EQ(Record().GetCurrenciesCount(), 7);
}

TEST_F(SellMarket, SummaryAddsUpPerGradeAndClearsFiveSecondsAfterLeaving) {
    Frames(1, 0.05f);
    Enter();
    Sell(1, 10);
    Sell(3, 4);
    // A second sale of grade 1 joins its existing entry, 10 + 2.5 = 12.5, and adds no third row.
    Sell(1, 2.5);
    ASSERT_EQ(market->soldCurrencies.size(), 2u);
    EXPECT_EQ(market->soldCurrencies[0].currencyLevel, 1);
    EXPECT_DOUBLE_EQ(market->soldCurrencies[0].price, 12.5);
    ASSERT_EQ(market->selledInfos.size(), 2u);
    EXPECT_EQ(market->selledInfos[0]->currencyLevel, 1);
    EXPECT_EQ(market->selledInfos[0]->sellCountText->text, "12.50");
    EXPECT_TRUE(summary->activeSelf());

    // Leaving hides the summary at once but keeps its sums, which the return below relies on.
    Leave();
    EXPECT_FALSE(summary->activeSelf());
    eng::Clock::Advance(4);
    Frames(1, 0.05f);
    Enter();  // back within 5 s: the old summary again, still adding up
    EXPECT_TRUE(summary->activeSelf());
    Sell(1, 1);
    EXPECT_DOUBLE_EQ(market->soldCurrencies[0].price, 13.5);

    Leave();
    eng::Clock::Advance(5.1);
    // Moving the clock alone is not enough for the check: the market gets frames in which to
    // notice that the time is up.
    Frames(2, 0.05f);
    EXPECT_TRUE(market->soldCurrencies.empty());
    EXPECT_TRUE(market->selledInfos.empty());
    Enter();
    EXPECT_FALSE(summary->activeSelf()) << "a later return starts a fresh summary";
}

TEST_F(SellMarket, ATeleportRestartsTheWarmUp) {
    Record().ChangeCurrency(0, 50);
    market->sellTime = 1;
    Frames(1, 0.05f);
    Player::playerTeleported.Invoke(*keeper);
    Enter();
    // 15 frames make 0.75 s, less than the warm-up second. Without the restart, balls would be out
    // by now, as in the tests above that set sellTime to 1.
    Frames(15, 0.05f);
    EXPECT_TRUE(Balls().empty());
}

}  // namespace
