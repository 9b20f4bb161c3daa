// The first-time guide in the real game scene: a hint shows until the player does what it asks,
// stays learnt across a restart, comes back when the settings ask for it, keeps quiet when
// switched off; "Too tough" says so once; the honey list's legend.
#include <gtest/gtest.h>

#include "balance/DataManager.h"
#include "balance/Strings.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"
#include "ui/CurrenciesBox.h"
#include "ui/CurrencyUI.h"
#include "ui/GradeBandSprite.h"
#include "ui/LocalizedText.h"
#include "ui/Setting.h"
#include "ui/guide/Guide.h"
#include "ui/guide/GuidePointer.h"
#include "ui/guide/GuideSettings.h"
#include "world/Flower.h"

namespace {

constexpr int kSettleFrames = int(Guide::kSettleSeconds * 60) + 5;

class GuideScene : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        Start();
    }
    void Start() {
        ASSERT_TRUE(island_testing::StartGameScene());
        guide = eng::FindObjectOfType<Guide>();
        ASSERT_NE(guide, nullptr);
        hints = eng::FindObjectOfType<GuideSettings>(true);
        ASSERT_NE(hints, nullptr);
    }
    // A new process on the same data folder: only what reached the disk is left.
    void Restart() {
        eng::World::Reset();
        eng::Prefs::Unload();
        Start();
    }
    std::optional<GuideStep> Showing() const { return guide->showing(); }
    bool CardShows() const { return guide->card && guide->card->object().activeInHierarchy(); }
    // The way to the nearest flower, as the walk hint's arrow shows it: out of the base, clear of
    // the stations' zones.
    static eng::vec2 TowardsFlowers() {
        eng::vec3 at = Player::Current()->transform().position();
        Flower* nearest = nullptr;
        for (Flower* f : island_testing::Flowers())
            if (!nearest || glm::distance(f->transform().position(), at) <
                                glm::distance(nearest->transform().position(), at))
                nearest = f;
        eng::vec3 to = nearest->transform().position() - at;
        return glm::normalize(eng::vec2(to.x, to.z));
    }
    // Steers the keeper towards the flowers for `frames` frames, then lets go.
    void Walk(int frames) {
        eng::Input::SetMoveAxis(TowardsFlowers());
        Frames(frames);
        eng::Input::SetMoveAxis({0, 0});
    }
    // A flower a little way off the keeper, made to take `swings` of his hits at full health.
    Flower& FlowerTaking(double swings) {
        Player* keeper = Player::Current();
        Flower* flower = nullptr;
        for (Flower* f : island_testing::Flowers())
            if (f->isAlive && glm::distance(f->transform().position(), keeper->transform().position()) > 6)
                flower = f;
        flower->baseHP = flower->HP = keeper->baseDamage * swings;
        return *flower;
    }
    void Hit(Flower& f) { f.Attacked(Player::Current()->baseDamage, &Player::Current()->object()); }

    Guide* guide = nullptr;
    GuideSettings* hints = nullptr;
};

TEST_F(GuideScene, AHintShowsUntilThePlayerDoesItAndStaysGoneAfterARestart) {
    Frames(kSettleFrames);
    ASSERT_EQ(Showing(), GuideStep::Walk) << "a new player is told to walk first";
    EXPECT_TRUE(CardShows());
    EXPECT_EQ(guide->cardText->text, Strings::Get("guide.walk"));
    EXPECT_TRUE(guide->pointer->showing()) << "pointing at the nearest flower";
    Frames(120);
    EXPECT_EQ(Showing(), GuideStep::Walk) << "a hint waits for the player";

    eng::Input::SetMoveAxis(TowardsFlowers());
    int frames = 0;
    while (Showing() == GuideStep::Walk && frames < 90) {
        Frames(1);
        ++frames;
    }
    eng::Input::SetMoveAxis({0, 0});
    EXPECT_NE(Showing(), GuideStep::Walk) << "gone as soon as he walks";
    EXPECT_TRUE(Learnt(GuideStep::Walk));
    EXPECT_LE(frames, 45) << "two metres take a few tenths of a second";

    Restart();
    for (int i = 0; i < kSettleFrames + 120; ++i) {
        Frames(1);
        ASSERT_NE(Showing(), GuideStep::Walk) << "learnt for good, frame " << i;
    }
}

TEST_F(GuideScene, TheSettingsBringTheHintsBackAndTheSwitchSilencesThem) {
    guide->Learn(GuideStep::TooTough);  // about the flower in front of him, not a hint: shows when off
    Frames(kSettleFrames);
    guide->Learn(GuideStep::Walk);  // at the base, away from the flowers he would harvest at once
    Frames(2);
    ASSERT_NE(Showing(), GuideStep::Walk);
    Setting* settings = eng::FindObjectOfType<Setting>(true);
    settings->OpenSetting();
    hints->openButton->Click();
    ASSERT_TRUE(hints->object().activeInHierarchy());
    hints->again->Click();
    Frames(30);
    EXPECT_FALSE(CardShows()) << "not over the open settings";
    hints->closeButton->Click();
    settings->CloseSetting();
    Frames(30);
    EXPECT_EQ(Showing(), GuideStep::Walk) << "new again";

    settings->OpenSetting();
    hints->openButton->Click();
    hints->guideSwitch->Click();
    ASSERT_FALSE(hints->guideOn());
    hints->closeButton->Click();
    settings->CloseSetting();
    Frames(1);
    EXPECT_FALSE(CardShows()) << "off at once";
    // The moments of the loop's other hints: among flowers, a full bag, gold for a bee.
    Walk(60);
    Record().ChangeCurrency(0, Player::Current()->honeyBag->capacity);
    Record().ChangeGold(1e6);
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        ASSERT_FALSE(CardShows()) << "switched off, frame " << i << " showing "
                                  << (Showing() ? GuideKey(*Showing()) : "");
    }
    Restart();
    Frames(kSettleFrames + 60);
    EXPECT_FALSE(CardShows()) << "still off after a restart";
}

// One hit tells whether a flower is out of the keeper's league: more than kToughSwings of his hits
// at full health. The notice shows once, and not again for the next tough flower.
TEST_F(GuideScene, TooToughSaysSoOnceForAFlowerThatWouldEatHisSwings) {
    Frames(kSettleFrames);
    struct Case {
        double swings;
        bool tough;
    } cases[] = {{3, false}, {Guide::kToughSwings, false}, {Guide::kToughSwings * 4, true}};
    for (Case c : cases) {
        Flower& f = FlowerTaking(c.swings);
        Hit(f);
        Frames(2);
        EXPECT_EQ(Showing() == GuideStep::TooTough, c.tough) << c.swings << " swings";
    }
    ASSERT_EQ(Showing(), GuideStep::TooTough);
    EXPECT_EQ(guide->cardText->text, Strings::Get("guide.tooTough"));
    Frames(int(Guide::kNoticeSeconds * 60) + 5);
    EXPECT_NE(Showing(), GuideStep::TooTough) << "read";
    Hit(FlowerTaking(1000));
    Frames(2);
    EXPECT_NE(Showing(), GuideStep::TooTough) << "once";
}

TEST_F(GuideScene, TooToughShowsWithTheGuideOffButOnlyForTheKeepersHits) {
    hints->SwitchTapped();
    Frames(kSettleFrames);
    Flower& f = FlowerTaking(1000);
    f.ChangeValue(-Player::Current()->baseDamage, nullptr);  // a bee's gathering
    Frames(2);
    EXPECT_FALSE(CardShows());
    Hit(f);
    Frames(2);
    EXPECT_EQ(Showing(), GuideStep::TooTough);
}

// The honey list reads as the honey: each line's swatch has its grade's colour and bands; the
// first time a second grade is in the bag a line explains them, pointing at the list.
TEST_F(GuideScene, TheHoneyListShowsEachGradesLookAndExplainsASecondGrade) {
    guide->Learn(GuideStep::TooTough);  // whatever he stands by
    Frames(kSettleFrames);
    Walk(30);
    Record().ChangeCurrency(2, 5);
    Frames(3);
    EXPECT_NE(Showing(), GuideStep::Grades) << "one grade needs no legend";
    Record().ChangeCurrency(0, 5);
    Frames(3);
    EXPECT_EQ(Showing(), GuideStep::Grades);
    EXPECT_TRUE(guide->pointer->showing());
    auto* box = eng::FindObjectOfType<CurrenciesBox>();
    ASSERT_EQ(box->currencyUIs.size(), 2u);
    for (auto& line : box->currencyUIs) {
        int grade = line->currencyLevel;
        EXPECT_EQ(line->image->color, DataManager::Instance().GetColorByCurrencyType(grade)) << grade;
        EXPECT_EQ(line->image->spriteName, GradeBandSprite(grade)) << grade;
    }
    Frames(int(Guide::kNoticeSeconds * 60) + 5);
    EXPECT_NE(Showing(), GuideStep::Grades) << "read";
}

// A player whose record is past the loop's first steps is not taught them.
class GuideUpgrade : public testing_support::TestWorld {};

TEST_F(GuideUpgrade, AFirstStartWithProgressSkipsTheStepsBehindThePlayer) {
    Record().hiredBeesCount = 1;
    Record().bees = {{BeeRarity::Common, {0}}};
    Record().totalGoldEarned = 500;
    ASSERT_TRUE(island_testing::StartGameScene());
    Frames(kSettleFrames + 60);
    for (GuideStep s : {GuideStep::Walk, GuideStep::Harvest, GuideStep::Bag, GuideStep::Sell, GuideStep::Hire})
        EXPECT_TRUE(Learnt(s)) << GuideKey(s);
    EXPECT_FALSE(Learnt(GuideStep::Tame)) << "his one bee was hired";
    EXPECT_FALSE(Learnt(GuideStep::TooTough));
}

}  // namespace
