// The four purchase buttons: paying with gold, the advertisement offer, the locked bee power
// button, and the hire level carried by the hire event.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "buildings/BuildingBeeHive.h"
#include "buildings/HireBeeButton.h"
#include "buildings/PlayerBase.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeButtonDisabler.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "island/LevelManager.h"
#include "platform/PlatformCues.h"
#include "platform/SDKProxy.h"
#include "platform/SendPointMsg.h"
#include "tests/support/EconomyFixture.h"

namespace {

struct Report {
    std::string evt, s1, s2;
};

class PurchaseButtons : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        AttachPlatformCues();  // the platform listener of the game scene
        SendPointMsg::AddForwarder([this](const std::string& e, const std::string& a, const std::string& b) {
            reports.push_back({e, a, b});
        });
    }
    void TearDown() override {
        SendPointMsg::ClearForwarders();
        EconomyWorld::TearDown();
    }
    // A button with its look, price text and badge, as the stations build them.
    template <class T>
    T& Make() {
        eng::BuildScope build;
        eng::Canvas& canvas = eng::ui::CreateCanvas("Canvas");
        eng::Button& b = eng::ui::CreateButton("Button", canvas.object().transform);
        eng::Object& o = b.object();
        auto& look = o.AddComponent<UpgradeButtonDisabler>();
        look.coloredImages = {b.GetComponent<eng::Image>()};
        look.enabledColors = {eng::vec4(0, 1, 0, 1)};
        look.disabledColors = {eng::vec4(0.5f, 0.5f, 0.5f, 1)};
        badge = &eng::CreateObject("Badge", &o.transform);
        look.AdvIcon = badge;
        auto& t = o.AddComponent<T>();
        t.textUI = &eng::ui::CreateText("Price", o.transform, "");
        button = &b;
        return t;
    }
    // The host's answer to the pending rewarded advertisement.
    void AnswerAdvertisement(bool watched) {
        auto cb = std::move(SDKProxy::getInstance().rewardVideoEvent);
        ASSERT_TRUE(cb) << "an advertisement was requested";
        cb(watched);
    }
    eng::Button* button = nullptr;
    eng::Object* badge = nullptr;
    std::vector<Report> reports;
};

TEST_F(PurchaseButtons, GoldEqualToPriceBuysAndLeavesNothing) {
    int clicks = 0;
    UpgradeHoneyBagButton::clicked.Add([&] { ++clicks; });
    auto& b = Make<UpgradeHoneyBagButton>();
    Record().gold = 70;
    Frames(1);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(b.textUI->text, "70.00");
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(Record().gold, 0);
    EXPECT_TRUE(badge->activeSelf()) << "now short of gold: the advertisement look";
}

// Gold one below each price: the badge shows, a press asks for an advertisement and pays nothing;
// a watched advertisement grants the purchase and reports it with the button's level.
TEST_F(PurchaseButtons, ShortOfGoldOffersAnAdvertisement) {
    struct Case {
        std::string placement;
        int* clicks;
        std::function<void()> make;
    };
    int hire = 0, bee = 0, bagUp = 0, weapon = 0;
    HireBeeButton::clicked.Add([&](int) { ++hire; });
    UpgradeBeeButton::clicked.Add([&] { ++bee; });
    UpgradeHoneyBagButton::clicked.Add([&] { ++bagUp; });
    UpgradeWeaponButton::clicked.Add([&] { ++weapon; });
    Record().hireBeePoints = 1;  // so that the bee power button is not locked
    std::vector<Case> cases = {
        {"beeamount", &hire, [&] { Make<HireBeeButton>(); }},
        {"beequality", &bee, [&] { Make<UpgradeBeeButton>(); }},
        {"updatecountofcontainer", &bagUp, [&] { Make<UpgradeHoneyBagButton>(); }},
        {"updatecountofsickle", &weapon, [&] { Make<UpgradeWeaponButton>(); }},
    };
    SetPrices(100, 100, 100, 100);
    for (auto& c : cases) {
        SCOPED_TRACE(c.placement);
        Record().gold = 99;
        c.make();
        Frames(1);
        EXPECT_TRUE(badge->activeSelf());
        EXPECT_TRUE(button->interactable);
        button->Click();
        EXPECT_DOUBLE_EQ(Record().gold, 99) << "no gold on the advertisement path";
        EXPECT_EQ(*c.clicks, 0);
        AnswerAdvertisement(true);
        EXPECT_EQ(*c.clicks, 1);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().evt, c.placement);
        EXPECT_EQ(reports.back().s1, "1");
        button->Click();
        AnswerAdvertisement(false);
        EXPECT_EQ(*c.clicks, 1) << "a failed advertisement grants nothing";
        EXPECT_EQ(reports.back().s1, "0");
    }
}

TEST_F(PurchaseButtons, BeePowerIsLockedUntilTheFirstHire) {
    Make<UpgradeBeeButton>();
    Record().gold = 1e6;
    Frames(1);
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(badge->activeSelf());
    Record().hireBeePoints = 1;
    Record().ChangeGold(0);
    EXPECT_TRUE(button->interactable);
}

// A level at the highest a record can hold shuts its button: one more would make a record the
// next start refuses. The level below still buys.
TEST_F(PurchaseButtons, AnUpgradeAtTheLastLevelStaysShut) {
    int clicks = 0;
    UpgradeWeaponButton::clicked.Add([&] { ++clicks; });
    Make<UpgradeWeaponButton>();
    SetPrices(100, 100, 100, 100);
    Record().gold = 1e6;
    Record().weaponLevel = DataManagement::RecordLimits::kMaxUpgradeLevel - 1;
    Frames(1);
    EXPECT_TRUE(button->interactable);
    Record().weaponLevel = DataManagement::RecordLimits::kMaxUpgradeLevel;
    Record().ChangeGold(0);
    EXPECT_FALSE(button->interactable);
    button->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_DOUBLE_EQ(Record().gold, 1e6);
}

TEST_F(PurchaseButtons, HireCarriesTheLevelOfTheCurrentIslandsHive) {
    // The current island's base names its hive; the pressed button may sit anywhere.
    eng::Object* hiveObject;
    {
        eng::BuildScope build;
        eng::Object& island = eng::CreateObject("Island");
        Level& level = island.AddComponent<Level>();
        PlayerBase& base = eng::CreateObject("Base", &island.transform).AddComponent<PlayerBase>();
        level.playerBase = &base;
        hiveObject = &eng::CreateObject("BeeHive", &island.transform);
        base.buildingBeeHive = &hiveObject->AddComponent<BuildingBeeHive>();
        LevelManager::Instance().currentLevel = &level;
    }
    Frames(1);
    hiveObject->GetComponent<BuildingBeeHive>()->beesLevel = 3;
    std::vector<int> levels;
    HireBeeButton::clicked.Add([&](int l) { levels.push_back(l); });
    int goldEvents = 0;
    PlayerDataManager::goldChanged.Add([&] { ++goldEvents; });
    Make<HireBeeButton>();
    Record().gold = 100;
    Frames(1);
    goldEvents = 0;
    button->Click();
    EXPECT_EQ(levels, std::vector<int>{3});
    EXPECT_EQ(goldEvents, 2) << "the payment and the refresh that follows the hire";
}

}  // namespace
