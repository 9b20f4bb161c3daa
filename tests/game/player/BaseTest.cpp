// The base zone announcing the keeper, and the honey seller paying for arriving balls.
#include <gtest/gtest.h>

#include "balance/DataManager.h"
#include "bees/HoneyBall.h"
#include "buildings/HoneySeller.h"
#include "buildings/PlayerBase.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Ui.h"
#include "tests/support/KeeperFixture.h"
#include "ui/FloatingInfo.h"
#include "ui/UIManager.h"

namespace {

class BaseTest : public KeeperFixture {
  protected:
    int entered = 0, exited = 0;
    void SetUp() override {
        KeeperFixture::SetUp();
        MakeKeeper({-20, 0, 0});
        auto& body = keeper->object().AddComponent<eng::CapsuleCollider>();
        body.SetTrigger(true);
        keeper->object().AddComponent<eng::Rigidbody>().SetKinematic(true);
        // The collector's own volume rides on the keeper too; it must not count as a second walk-in.
        auto& collect = controller->collectPoint->AddComponent<eng::SphereCollider>();
        collect.SetTrigger(true);
        PlayerBase::baseEntered.Add([this](PlayerBase&) { ++entered; });
        PlayerBase::baseExit.Add([this] { ++exited; });
    }
    PlayerBase& MakeZone(eng::vec3 at) {
        eng::Object& o = eng::CreateObject("Base");
        o.transform.localPosition = at;
        auto& box = o.AddComponent<eng::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({6, 4, 6});
        return o.AddComponent<PlayerBase>();
    }
    void WalkTo(eng::vec3 p) {
        keeper->transform().SetPosition(p);
        Frames(3);
    }
};

TEST_F(BaseTest, WalkingInAndOutAnnouncesEachOnce) {
    MakeZone({0, 0, 0});
    Frames(1);
    WalkTo({0, 0, 0});
    EXPECT_EQ(entered, 1);
    WalkTo({1, 0, 1});
    EXPECT_EQ(entered, 1);
    WalkTo({-20, 0, 0});
    EXPECT_EQ(exited, 1);
}

TEST_F(BaseTest, EnteringASecondZoneWithoutLeavingAnnouncesAgain) {
    MakeZone({0, 0, 0});
    MakeZone({4, 0, 0});
    Frames(1);
    WalkTo({-2, 0, 0});
    WalkTo({2, 0, 0});  // inside both
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(exited, 0);
}

class SellerTest : public KeeperFixture {
  protected:
    HoneySeller* seller = nullptr;
    std::vector<std::pair<int, double>> sold;
    void SetUp() override {
        KeeperFixture::SetUp();
        UIManager::Instance();  // the interface listener of the game scene
        DataManager::Instance().currenciesData = {{0, 2.0}, {1, 3.0}};
        DataManager::Instance().rewardSprites = {"icon_gold"};
        eng::Templates::Register("FloatingInfo", [](eng::Object& root) {
            auto& info = root.AddComponent<FloatingInfo>();
            eng::Canvas& c = eng::ui::CreateCanvas("C", eng::RenderMode::WorldSpace);
            c.object().transform.SetParent(&root.transform, false);
            info.infoText = &eng::ui::CreateText("T", c.transform(), "");
            info.icon = &eng::ui::CreateImage("I", c.transform());
        });
        MakeKeeper({0, 0, 0});
        eng::Object& o = eng::CreateObject("Seller");
        o.transform.localPosition = {10, 0, 0};
        auto& vol = o.AddComponent<eng::SphereCollider>();
        vol.SetTrigger(true);
        vol.SetRadius(1);
        seller = &o.AddComponent<HoneySeller>();
        seller->currencySold.Add([this](int level, double gold) { sold.push_back({level, gold}); });
        Frames(1);
    }
    eng::Ref<HoneyBall> Arrive(int level, double value, HoneyBallState state) {
        eng::Object& o = eng::CreateObject("Ball");
        o.transform.localPosition = {10, 0, 0};
        eng::Object& child = eng::CreateObject("Mesh", &o.transform);  // the seller also looks in parents
        child.AddComponent<eng::SphereCollider>().SetTrigger(true);
        o.AddComponent<eng::Rigidbody>().SetKinematic(true);
        auto& ball = o.AddComponent<HoneyBall>().Init(level, value, nullptr, false);
        ball.honeyBallState = state;
        eng::Ref<HoneyBall> ref = &ball;
        Frames(2);
        return ref;
    }
    size_t FloatingTexts() { return eng::World::Get().FindObjectsOfType<FloatingInfo>().size(); }
};

// Each ball is paid at its grade's price; the sale shows as one "+ <sum>" that grows while the
// selling goes on and lets go (rises and fades) once it pauses.
TEST_F(SellerTest, ArrivingBallsArePaidAtTheirGradesPriceAndShownAsOneGrowingSum) {
    struct Case {
        int level;
        double value, gold;
        const char* shown;
    } cases[] = {{1, 5, 15, "+ 15.00"}, {7, 5, 10, "+ 25.00"}, {0, 0, 0, "+ 25.00"}};  // grade 7: first price
    for (auto c : cases) {
        double before = Record().gold;
        sold.clear();
        eng::Ref<HoneyBall> ball = Arrive(c.level, c.value, HoneyBallState::Selling);
        EXPECT_FALSE(ball);
        EXPECT_DOUBLE_EQ(Record().gold - before, c.gold);
        EXPECT_EQ(sold, (std::vector<std::pair<int, double>>{{c.level, c.gold}}));
        EXPECT_EQ(FloatingTexts(), 1u) << c.shown;
        EXPECT_EQ(eng::FindObjectOfType<FloatingInfo>()->infoText->text, c.shown);
    }
    Frames(60);  // a pause in the selling: the sum rises away and a new sale starts a new one
    Arrive(0, 1, HoneyBallState::Selling);
    EXPECT_EQ(FloatingTexts(), 2u);
    Frames(150);  // 0.8 s held and 2.5 s of rising after the first's last payment
    EXPECT_EQ(FloatingTexts(), 1u) << "the first has faded and gone, the second still shows";
}

TEST_F(SellerTest, OnlyBallsOnTheirWayToBeSoldArePaid) {
    eng::Ref<HoneyBall> ball = Arrive(1, 5, HoneyBallState::Loose);
    EXPECT_TRUE(ball);
    EXPECT_TRUE(sold.empty());
    EXPECT_EQ(Record().gold, 0);
}

}  // namespace
