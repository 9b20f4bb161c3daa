// Bonus chests in the real game scene on the shipped islands: the keeper's swing opens a chest and
// it pays each reward kind, the money window's three answers, a claimed chest across a restart,
// fresh draws for a chest not yet opened, and the claims cleared by the next island.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balance/DataManager.h"
#include "balance/GameExtensions.h"
#include "boosters/PickableBooster.h"
#include "buildings/PlayerBase.h"
#include "chests/BonusChest.h"
#include "chests/ChestRemover.h"
#include "chests/RewardBee.h"
#include "chests/RewardBooster.h"
#include "chests/RewardMoney.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/host/HostMessages.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "flow/GameManager.h"
#include "tests/support/GameScene.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestWorld.h"
#include "ui/FloatingInfo.h"
#include "ui/RewardMoneyWindow.h"
#include "ui/UIManager.h"

using namespace island_testing;

namespace {

class ChestTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        PlayerDataManager::Clear();
        Record().isFirstLaunch = false;
    }
    void Start() {
        ASSERT_TRUE(StartGameScene());
        Frames(2);  // the chests are placed in the island's first frames and start in the next
    }
    static BonusChest* Chest(const char* place) {
        Level* level = LevelManager::Instance().currentLevel.get();
        eng::Object* at = level ? level->FindPlace(place) : nullptr;
        eng::Transform* chest = at ? at->transform.Find("Chest") : nullptr;
        return chest ? chest->object().GetComponent<BonusChest>() : nullptr;
    }
    // The keeper stands in front of the chest and swings at it until it opens (at most 3 s).
    void OpenBySwing(BonusChest& chest) {
        Player* keeper = Player::Current();
        ASSERT_NE(keeper, nullptr);
        keeper->TeleportTo(chest.transform().position() + chest.transform().forward() * 1.5f);
        for (int i = 0; i < 180 && chest.state() != ChestState::Opened; ++i) Frames(1);
        ASSERT_EQ(chest.state(), ChestState::Opened) << "the keeper's swing did not open the chest";
    }
    // Runs frames and notes every floating text that shows meanwhile, as (text, icon).
    void FramesNotingTexts(int n) {
        for (int i = 0; i < n; ++i) {
            for (FloatingInfo* f : eng::World::Get().FindObjectsOfType<FloatingInfo>())
                if (std::find(noted_.begin(), noted_.end(), eng::Ref<FloatingInfo>(f)) == noted_.end()) {
                    noted_.push_back(f);
                    texts.push_back({f->infoText ? f->infoText->text : "", f->icon ? f->icon->spriteName : ""});
                }
            Frames(1);
        }
    }
    // The catalogue's reward icon of an entry (0 gold, 1 bee, 2 power, 3 speed): a drawn picture.
    static std::string Icon(size_t entry) {
        std::string name = DataManager::Instance().GetRewardSprite(entry);
        EXPECT_TRUE(eng::Sprites::Find(name)) << name << " names no picture";
        return name;
    }
    int Shown(const std::string& text, const std::string& icon) const {
        return int(std::count(texts.begin(), texts.end(), std::make_pair(text, icon)));
    }
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<eng::Ref<FloatingInfo>> noted_;
    // What a chest's drawn copies pay, as one text.
    static std::string Paying(const BonusChest& chest) {
        std::string out;
        for (const auto& r : chest.createdRewards()) out += r->Describe() + "; ";
        return out;
    }
    static RewardMoneyWindow* MoneyWindow() { return UIManager::Instance().GetWindow<RewardMoneyWindow>(); }
    static std::shared_ptr<const ChestReward> Booster(const char* templateName) {
        auto r = std::make_shared<RewardBooster>();
        r->boosterTemplate = templateName;
        return r;
    }
};

template <class T>
T* Drawn(const BonusChest& chest) {
    for (const auto& r : chest.createdRewards())
        if (auto* t = dynamic_cast<T*>(r.get())) return t;
    return nullptr;
}

TEST_F(ChestTest, TheKeepersSwingOpensTheChestAndPaysEveryKind) {
    Start();
    BonusChest* chest = Chest("Chest1");
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->CanBeAttacked());
    chest->rewardSequences = {{{std::make_shared<RewardBee>(), Booster("BoosterPickupSpeed"),
                                Booster("BoosterPickupPower"), std::make_shared<RewardMoney>()}}};
    chest->CreateReward();
    ASSERT_EQ(chest->createdRewards().size(), 4u);
    int speed = int(dynamic_cast<RewardBooster&>(*chest->createdRewards()[1]).amount);
    int power = int(dynamic_cast<RewardBooster&>(*chest->createdRewards()[2]).amount);
    double gold = Drawn<RewardMoney>(*chest)->amount;
    int beeLevel = PlayerBase::CurrentHiveLevel();
    EXPECT_EQ(Drawn<RewardBee>(*chest)->level, beeLevel);
    const double goldBefore = Record().gold;
    const int beesBefore = Record().GetBeesCount();

    OpenBySwing(*chest);
    EXPECT_FALSE(chest->CanBeAttacked());
    EXPECT_FALSE(chest->transform().Find("Content/Intact")->object().activeSelf()) << "the broken look replaces it";
    EXPECT_TRUE(chest->transform().Find("Content/Broken")->object().activeSelf());
    EXPECT_TRUE(Record().FindChestID(chest->chestID));
    // Gold at once, and the window offering it again once the burst has been seen.
    EXPECT_DOUBLE_EQ(Record().gold, goldBefore + gold);
    EXPECT_TRUE(MoneyWindow() == nullptr || !MoneyWindow()->isShown()) << "the window waits for the burst";
    Frames(int(UIManager::kRewardWindowDelay * 60) + 2);
    ASSERT_NE(MoneyWindow(), nullptr);
    EXPECT_TRUE(MoneyWindow()->isShown());
    EXPECT_DOUBLE_EQ(MoneyWindow()->earnedGold, gold);
    // A bee of the hive's level, the keeper's and the record's.
    EXPECT_EQ(Record().GetBeesCount(), beesBefore + 1);
    EXPECT_EQ(Record().GetBeesCountByRarityAndLevel(BeeRarity::Common, beeLevel), 1);
    EXPECT_EQ(int(Player::Current()->bees.size()), beesBefore + 1);
    FramesNotingTexts(1);
    EXPECT_EQ(Shown("+ 1", Icon(1)), 1);
    EXPECT_EQ(Shown("+ " + GameExtensions::ToShortView(gold), Icon(0)), 1);
    // The pickups hop out untracked and fly to the keeper.
    std::vector<PickableBooster*> flying;
    for (PickableBooster* p : eng::World::Get().FindObjectsOfType<PickableBooster>())
        if (p->pickableID == -1) flying.push_back(p);
    ASSERT_EQ(int(flying.size()), speed + power);
    for (PickableBooster* p : flying) EXPECT_TRUE(p->isAutoPickable);
    for (size_t k : {1u, 2u}) {
        PickableBooster* last = dynamic_cast<RewardBooster&>(*chest->createdRewards()[k]).booster.get();
        EXPECT_NE(std::find(flying.begin(), flying.end(), last), flying.end()) << "each reward keeps its last pickup";
    }
    FramesNotingTexts(4 * 60);
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Speed), speed);
    EXPECT_EQ(Record().GetBoosterCount(BoosterType::Power), power);
    EXPECT_EQ(Shown("+ 1", Icon(3)), speed);
    EXPECT_EQ(Shown("+ 1", Icon(2)), power);
    // The island's own pickups are not taken for the chest's.
    EXPECT_FALSE(Record().FindChestID(9001));
    EXPECT_FALSE(Record().FindChestID(9002));
    // Hit again, an open chest pays nothing more.
    chest->Attacked(100, nullptr);
    EXPECT_EQ(Record().GetBeesCount(), beesBefore + 1);
}

// A money reward A pays A at once; closing the window pays A (OK) or 2A (a watched advertisement);
// a failed advertisement pays nothing and leaves the window open. The host hears the banner make
// way for the native advertisement, and on closing the interstitial, native and banner calls.
TEST_F(ChestTest, TheMoneyWindowPaysOnceMoreTwiceMoreOrWaits) {
    RecordingHost& host = RecordingHost::Install();
    Start();
    BonusChest* chest = Chest("Chest2");
    ASSERT_NE(chest, nullptr);
    enum class Answer { Ok, Watched, Failed };
    struct Case {
        Answer answer;
        double paidOnClose;  // times A
        bool stillOpen;
    };
    for (const Case& c : {Case{Answer::Ok, 1, false}, Case{Answer::Watched, 2, false}, Case{Answer::Failed, 0, true}}) {
        RewardMoney money;
        money.Init(*chest);
        const double a = money.amount, before = Record().gold;
        ASSERT_GT(a, 0);
        host.calls.clear();
        money.GetReward();
        EXPECT_DOUBLE_EQ(Record().gold, before + a) << int(c.answer);
        Frames(int(UIManager::kRewardWindowDelay * 60) + 2);
        RewardMoneyWindow* w = MoneyWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->earnedText->text, GameExtensions::ToShortView(a));
        EXPECT_EQ(host.calls, (std::vector<std::string>{"HideBanner()", "showNative()"}));
        Frames(2);  // the window's buttons are bound once it is up
        host.calls.clear();
        if (c.answer == Answer::Ok) {
            w->okButton->onClick.Invoke();
        } else {
            w->DoubleButton->onClick.Invoke();
            EXPECT_EQ(host.calls, (std::vector<std::string>{"ShowRewardedVideo(DoubleGold)"}));
            host.calls.clear();
            eng::HostMessages::Post("SDKProxy", c.answer == Answer::Watched ? "_rewardVideoComplete" : "_rewardVideoError");
            eng::HostMessages::Deliver();
        }
        EXPECT_DOUBLE_EQ(Record().gold, before + a + c.paidOnClose * a) << int(c.answer);
        EXPECT_EQ(w->isShown(), c.stillOpen) << int(c.answer);
        Frames(120);  // the interstitial follows half a second to a second and a half later
        if (c.stillOpen) {
            EXPECT_TRUE(host.calls.empty());
            w->okButton->onClick.Invoke();  // the single amount can still be taken
            EXPECT_DOUBLE_EQ(Record().gold, before + 2 * a);
            Frames(120);
        }
        EXPECT_EQ(host.calls, (std::vector<std::string>{"HideNative()", "ReshowBanner()", "ShowInterstitial()"}));
    }
    eng::HostBridge::Install(nullptr);
}

// The drawn gold lies between C/49 and C/5 of the island price C, as C over a whole divisor.
TEST_F(ChestTest, GoldIsTheIslandPriceOverAWholeNumberFrom5To49) {
    Start();
    BonusChest* chest = Chest("Chest1");
    ASSERT_NE(chest, nullptr);
    const double price = DataManager::Instance().GetChangeLevelCost(Record().levelNumber);
    std::map<int, int> divisors;
    for (int i = 0; i < 2000; ++i) {
        RewardMoney money;
        money.Init(*chest);
        double d = price / money.amount;
        ASSERT_NEAR(d, std::round(d), 1e-6) << money.amount;
        ++divisors[int(std::round(d))];
    }
    EXPECT_EQ(divisors.begin()->first, 5);
    EXPECT_EQ(divisors.rbegin()->first, 49);
    EXPECT_EQ(divisors.size(), 45u);
}

// Each of a chest's sequences is drawn about equally often, each draw with copies of its own.
TEST_F(ChestTest, EverySequenceIsDrawnAboutEquallyOften) {
    Start();
    BonusChest* chest = Chest("Chest2");
    ASSERT_NE(chest, nullptr);
    chest->rewardSequences = {{{std::make_shared<RewardBee>()}},
                              {{std::make_shared<RewardMoney>()}},
                              {{Booster("BoosterPickupSpeed")}}};
    std::map<std::string, int> seen;
    for (int i = 0; i < 900; ++i) {
        chest->CreateReward();
        ASSERT_EQ(chest->createdRewards().size(), 1u);
        const ChestReward& r = *chest->createdRewards()[0];
        EXPECT_EQ(r.bonusChest.get(), chest) << "a copy made for this chest, not the shared asset";
        ++seen[typeid(r).name()];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (auto& [kind, n] : seen) EXPECT_NEAR(n, 300, 60) << kind;
}

// After a restart an opened chest stays claimed: it plays its opening and is gone within about half
// a second, its ground mark is gone at once; the other chest waits closed with rewards drawn anew
// (nothing of the last start's draw is kept).
TEST_F(ChestTest, ARestartKeepsAClaimedChestClaimedAndItVanishes) {
    Start();
    BonusChest* chest = Chest("Chest1");
    ASSERT_NE(chest, nullptr);
    const int id = chest->chestID;
    ASSERT_NE(Chest("Chest2"), nullptr);
    const std::string before = Paying(*Chest("Chest2"));
    OpenBySwing(*chest);
    if (RewardMoneyWindow* w = MoneyWindow(); w && w->isShown()) w->OnButtonClicked();
    ASSERT_TRUE(PlayerDataManager::Save());

    testing_support::ResetEngine(dataDir);
    eng::Random::SetSeed(99);
    Start();
    EXPECT_TRUE(Record().FindChestID(id));
    BonusChest* again = Chest("Chest1");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state(), ChestState::Opened);
    EXPECT_FALSE(again->CanBeAttacked());
    EXPECT_TRUE(again->createdRewards().empty()) << "a claimed chest draws nothing";
    EXPECT_EQ(again->GetComponentInChildren<ChestRemover>(true), nullptr) << "its ground mark stays away";
    Frames(33);  // 0.55 s
    EXPECT_FALSE(again->object().activeSelf()) << "the claimed chest is still there";

    BonusChest* other = Chest("Chest2");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->state(), ChestState::Closed);
    EXPECT_FALSE(other->createdRewards().empty());
    EXPECT_NE(Paying(*other), before);
    EXPECT_TRUE(other->object().activeSelf());
}

TEST_F(ChestTest, TheNextIslandClearsTheClaims) {
    Start();
    BonusChest* chest = Chest("Chest2");
    ASSERT_NE(chest, nullptr);
    chest->Attacked(1, nullptr);
    if (RewardMoneyWindow* w = MoneyWindow(); w && w->isShown()) w->OnButtonClicked();
    ASSERT_FALSE(Record().chestIDs.empty());
    GameManager::Instance().OnIslandCompleted();
    Frames(3 * 60);
    EXPECT_EQ(LevelManager::Instance().currentLevel->object().name, "Island02");
    EXPECT_TRUE(Record().chestIDs.empty());
    for (const char* place : {"Chest1", "Chest2"}) {
        BonusChest* next = Chest(place);
        ASSERT_NE(next, nullptr) << place;
        EXPECT_EQ(next->state(), ChestState::Closed) << place;
    }
}

}  // namespace
