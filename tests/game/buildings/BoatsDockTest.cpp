// The boats dock in the game scene with the shipped content: what a boat pays, when it leaves,
// the next boat, sales cut short by a teleport or an island change, and the boats' way at sea.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "bees/HoneyBall.h"
#include "buildings/BoatHoneyBag.h"
#include "buildings/BuildingSellBoatsDock.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/NextLevelButton.h"
#include "buildings/PlayerBase.h"
#include "buildings/SellBoat.h"
#include "camera/CameraController.h"
#include "content/ApplyContent.h"
#include "content/GameContent.h"
#include "content/stations/StationTemplates.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "island/Level.h"
#include "island/LevelManager.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "teleport/TeleportButton.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace island_testing;

constexpr float kDt = 1.0f / 60.0f;

class BoatsDock : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(StartGameScene());
        keeper = Player::Current();
        Level* level = LevelManager::Instance().currentLevel.get();
        ASSERT_TRUE(level && keeper);
        eng::Object* place = level->FindPlace("BoatsDock");
        ASSERT_NE(place, nullptr);
        dock = place->GetComponentInChildren<BuildingSellBoatsDock>();
        ASSERT_TRUE(dock && dock->buildingActivator);
        // No flower within the keeper's reach at the stations: only the sold honey moves.
        for (Flower* f : Flowers())
            if (glm::distance(f->transform().position(), DockSpot()) < 9 ||
                glm::distance(f->transform().position(), MarketSpot()) < 9)
                eng::Destroy(f->object());
        Frames(2, kDt);
    }
    eng::vec3 DockSpot() const { return dock->buildingActivator->transform().position(); }
    eng::vec3 MarketSpot() const {
        auto* market = eng::FindObjectOfType<BuildingSellMarket>();
        return market->buildingActivator->transform().position();
    }
    void Fill(double honey) {
        Record().currencies.clear();
        Record().ChangeCurrency(0, honey);
    }
    // The keeper walks off to the middle of his base, far from both selling places.
    void Away() {
        keeper->TeleportTo(LevelManager::Instance().currentLevel->playerBase->transform().position());
    }
    // Runs frames until `done` holds, at most `seconds`; true when it did.
    template <class F>
    bool Until(F done, float seconds) {
        for (int i = 0; i < int(seconds / kDt); ++i) {
            if (done()) return true;
            Frames(1, kDt);
        }
        return done();
    }
    int SellingBalls() {
        int n = 0;
        for (HoneyBall* b : eng::World::Get().FindObjectsOfType<HoneyBall>())
            if (b->honeyBallState == HoneyBallState::Selling && b->value > 0) ++n;
        return n;
    }
    double Price() const { return DataManager::Instance().GetPriceByCurrencyType(0); }

    Player* keeper = nullptr;
    BuildingSellBoatsDock* dock = nullptr;
};

// One bag of two grades sold at the dock, then the same honey at the market: the one selling path
// pays the same, at each grade's price.
TEST_F(BoatsDock, PaysTheSameGoldAsTheMarketForTheSameHoney) {
    const double bag = keeper->honeyBag->capacity;
    Record().currencies.clear();
    Record().ChangeCurrency(3, bag * 0.6);
    Record().ChangeCurrency(1, bag * 0.4);
    std::vector<Currency> loaded = Record().currencies;
    double before = Record().gold;
    keeper->TeleportTo(DockSpot());
    ASSERT_TRUE(Until([&] { return !dock->isBoatArrived; }, 60)) << "the boat leaves once full";
    Away();
    ASSERT_TRUE(Until([&] { return SellingBalls() == 0; }, 5));
    double atDock = Record().gold - before;
    EXPECT_LE(Record().GetCurrenciesCount(), 1.0) << "a full boat took the bag to within a unit";
    std::vector<Currency> sold = loaded;  // what left the bag, grade by grade, in the bag's order
    double honey = 0, worth = 0;
    for (Currency& c : sold) {
        for (const Currency& left : Record().currencies)
            if (left.currencyLevel == c.currencyLevel) c.amount -= left.amount;
        honey += c.amount;
        worth += c.amount * DataManager::Instance().GetPriceByCurrencyType(c.currencyLevel);
    }

    Record().currencies.clear();
    for (const Currency& c : sold) Record().ChangeCurrency(c.currencyLevel, c.amount);
    before = Record().gold;
    keeper->TeleportTo(MarketSpot());
    ASSERT_TRUE(Until([&] { return Record().GetCurrenciesCount() <= 0 && SellingBalls() == 0; }, 60));
    double atMarket = Record().gold - before;
    std::printf("one bag, %.2f honey of grades 4 and 2: %.4f gold at the dock, %.4f gold at the market\n",
                honey, atDock, atMarket);
    EXPECT_GT(atDock, bag);  // the dearer grades pay more than a unit each
    EXPECT_NEAR(atDock, atMarket, 1e-9 * atMarket);
    EXPECT_NEAR(atDock, worth, 1e-9 * worth);
}

// Arriving with 10 units: nothing leaves before a ball arrived (walking away then keeps the boat),
// the boat takes 10 and leaves 1 s after it holds more than 9, and the next boat docks and takes
// what the keeper carries when it arrives.
TEST_F(BoatsDock, ABoatLeavesFullAndTheNextOneTakesTheNextLoad) {
    eng::Ref<SellBoat> first = dock->currentSellBoat;
    ASSERT_TRUE(first);
    Fill(10);
    keeper->TeleportTo(DockSpot());
    ASSERT_TRUE(Until([&] { return dock->isSelling; }, 1));
    EXPECT_DOUBLE_EQ(first->capacity, 10);
    ASSERT_TRUE(Until([&] { return SellingBalls() > 0; }, 2));
    Away();  // balls are on their way, none has arrived
    EXPECT_EQ(first->currentSoldAmount, 0);
    ASSERT_TRUE(Until([&] { return SellingBalls() == 0; }, 3));
    Frames(120, kDt);
    EXPECT_TRUE(dock->isBoatArrived) << "the boat had no honey when the keeper left: it stays";
    EXPECT_EQ(dock->currentSellBoat.get(), first.get());
    EXPECT_FALSE(first->isMoving);

    double left = Record().GetCurrenciesCount();
    keeper->TeleportTo(DockSpot());
    ASSERT_TRUE(Until([&] { return !dock->isBoatArrived; }, 30));
    EXPECT_DOUBLE_EQ(first->capacity, left) << "the capacity is what he carried on arrival";
    EXPECT_GT(first->currentSoldAmount, left - 1);
    EXPECT_LE(first->currentSoldAmount, left + 1e-9);
    Record().ChangeCurrency(0, 25);  // the next load, brought in meanwhile
    double nextLoad = Record().GetCurrenciesCount();
    Frames(int(0.9f / kDt), kDt);
    EXPECT_FALSE(first->isMoving) << "it waits a second before it sails";
    ASSERT_TRUE(Until([&] { return first->isMoving; }, 0.3f));
    EXPECT_NE(dock->currentSellBoat.get(), first.get()) << "a fresh boat is on its way";
    ASSERT_TRUE(Until([&] { return dock->isBoatArrived; }, 20)) << "the new boat docks";
    SellBoat* next = dock->currentSellBoat.get();
    ASSERT_TRUE(next);
    EXPECT_LT(glm::distance(next->transform().position(), dock->startPoint), SellBoat::kArriveDistance);
    EXPECT_DOUBLE_EQ(next->capacity, nextLoad);
    ASSERT_TRUE(Until([&] { return !first; }, 20)) << "the old boat reaches the exit and goes";
    ASSERT_TRUE(Until([&] { return next->currentSoldAmount > 0; }, 3)) << "the new boat takes the load";
    // Its tanks show the load rising, never faster than one tank a second.
    BoatHoneyBag* tank = next->honeyBags.front().get();
    ASSERT_TRUE(tank);
    double shown = tank->currentFillAmount;
    Frames(30, kDt);
    EXPECT_GT(tank->currentFillAmount, shown);
    EXPECT_LE(tank->currentFillAmount - shown, 0.5 + 1e-9);
    EXPECT_DOUBLE_EQ(tank->absoluteFillAmount, next->FillShare() > 0.01 ? next->FillShare() : 0);
}

// The keeper walks away after the first honey arrived: the boat sails a second later with what it
// has, and a new boat comes in.
TEST_F(BoatsDock, ABoatLeavesWhenTheKeeperWalksAwayAfterItsFirstHoney) {
    eng::Ref<SellBoat> first = dock->currentSellBoat;
    Fill(30);
    keeper->TeleportTo(DockSpot());
    ASSERT_TRUE(Until([&] { return first->currentSoldAmount > 0; }, 3));
    double on = first->currentSoldAmount;
    Away();
    ASSERT_TRUE(Until([&] { return first->isMoving; }, 1.2f));
    EXPECT_EQ(first->movePosition, dock->exitPoint->transform.position());
    EXPECT_LT(first->currentSoldAmount, 30 - 1) << "it left part-loaded";
    EXPECT_GE(first->currentSoldAmount, on);
    ASSERT_TRUE(Until([&] { return dock->isBoatArrived; }, 20));
    EXPECT_NE(dock->currentSellBoat.get(), first.get());
    EXPECT_EQ(dock->currentSellBoat->currentSoldAmount, 0);
}

// Honey in flight has left the bag: a sale cut short by a teleport home or by an island change
// still pays every portion exactly once (gold gained = honey gone x price).
TEST_F(BoatsDock, ATeleportOrAnIslandChangeMidSaleLosesNoHoneyAndPaysNothingTwice) {
    for (bool islandChange : {false, true}) {
        SCOPED_TRACE(islandChange ? "island change" : "teleport home");
        Fill(40);
        double gold = Record().gold;
        keeper->TeleportTo(DockSpot());
        ASSERT_TRUE(Until([&] { return dock->isSelling && SellingBalls() > 0; }, 3));
        ASSERT_TRUE(
            Until([&] { return SellingBalls() > 0 && dock->currentSellBoat->currentSoldAmount > 0; }, 3));
        if (islandChange)
            NextLevelButton::clicked.Invoke();  // the changer's purchase is not what is tested here
        else
            TeleportButton::buttonClicked.Invoke();
        ASSERT_TRUE(Until([&] { return SellingBalls() == 0; }, 5));
        Frames(180, kDt);  // the fade and the new island
        auto* cam = eng::FindObjectOfType<CameraController>();
        ASSERT_TRUE(cam);
        // The dock's view went with the old island; the new island's base takes the camera over.
        EXPECT_TRUE(cam->target) << "the camera has something to follow";
        double sold = 40 - Record().GetCurrenciesCount();
        EXPECT_GT(sold, 0);
        EXPECT_NEAR(Record().gold - gold, sold * Price(), 1e-9 * sold * Price());
        // The island's own dock from here on.
        Level* level = LevelManager::Instance().currentLevel.get();
        ASSERT_TRUE(level && level->FindPlace("BoatsDock"));
        dock = level->FindPlace("BoatsDock")->GetComponentInChildren<BuildingSellBoatsDock>();
        ASSERT_TRUE(dock);
        Until([&] { return dock->isBoatArrived; }, 20);
    }
}

// Every shipped island has its dock, and its boats' way from the spawn point to the dock and on to
// the exit runs over open water, clear of the shore.
class BoatsDockContent : public testing_support::TestWorld {};

TEST_F(BoatsDockContent, EveryIslandHasADockWhoseBoatsSailClearOfTheShore) {
    ApplyContent();
    content::RegisterAll();
    ASSERT_TRUE(LoadedContent());
    const auto& islands = LoadedContent()->islands;
    ASSERT_FALSE(islands.empty());
    for (const IslandData& d : islands) {
        SCOPED_TRACE(d.name);
        eng::Object* root = eng::Instantiate(d.name);
        ASSERT_NE(root, nullptr);
        Level* level = root->GetComponent<Level>();
        stations::PlaceStations(*level);
        eng::Object* place = level->FindPlace("BoatsDock");
        ASSERT_NE(place, nullptr);
        auto* dock = place->GetComponentInChildren<BuildingSellBoatsDock>();
        ASSERT_TRUE(dock && dock->currentSellBoat && dock->spawnPoint && dock->exitPoint);
        eng::vec3 moored = dock->currentSellBoat->transform().position();
        eng::vec3 spawn = dock->spawnPoint->transform.position(),
                  exit = dock->exitPoint->transform.position();
        float closest = 1e9f;
        for (auto [from, to] : {std::pair{spawn, moored}, std::pair{moored, exit}})
            for (int i = 0; i <= 100; ++i) {
                eng::vec3 p = glm::mix(from, to, float(i) / 100);
                closest = std::min(closest, -d.shape.ShoreDistance(p.x, p.z));
            }
        // The hull is 1.8 m wide: its near side stays in the water too.
        EXPECT_GT(closest, 1.0f) << "metres offshore at the nearest";
        eng::DestroyImmediate(*root);
    }
}

}  // namespace
