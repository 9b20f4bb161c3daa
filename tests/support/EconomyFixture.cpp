/*
 * Builds the economy scene on the engine that TestWorld has reset: fixed prices go into the
 * settings, a ball template is registered, and a keeper with a bag is created. The test and
 * SettingsManager share the same price objects, so a test can change a price in the middle of a
 * run.
 */
#include "tests/support/EconomyFixture.h"

#include "balance/SettingsManager.h"
#include "bees/HoneyBall.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "flow/GameManager.h"
#include "player/HoneyBag.h"
#include "player/Player.h"

void EconomyWorld::SetUp() {
    TestWorld::SetUp();
    hireCost = std::make_shared<FixedValue>(100);
    beeCost = std::make_shared<FixedValue>(50);
    bagCost = std::make_shared<FixedValue>(70);
    weaponCost = std::make_shared<FixedValue>(80);
    capacity = std::make_shared<FixedValue>(100);
    auto& s = SettingsManager::Instance();
    s.hireBeeCost = hireCost;
    s.upgradeBeeCost = beeCost;
    s.upgradeBagCost = bagCost;
    s.upgradePlayerDamageCost = weaponCost;
    s.playerBagCapacity = capacity;

    eng::Templates::Register("TestBall", [](eng::Object& o) {
        o.AddComponent<eng::SphereCollider>().SetRadius(0.2f);
        o.AddComponent<eng::Rigidbody>();
        o.AddComponent<HoneyBall>();
    });
    // Must match the name registered above.
    GameManager::Instance().honeyBallTemplate = "TestBall";

    eng::BuildScope build;
    eng::Object& k = eng::CreateObject("Keeper");
    Player& p = k.AddComponent<Player>();
    eng::Object& b = eng::CreateObject("Bag", &k.transform);
    p.honeyBag = &b.AddComponent<HoneyBag>();
    keeper = &p;
    bag = p.honeyBag;
}

// Writes into the objects the settings already hold, so nothing is assigned there again. Call it
// after SetUp: until then the pointers are null.
void EconomyWorld::SetPrices(double hire, double bee, double bagPrice, double weapon) {
    hireCost->value = hire;
    beeCost->value = bee;
    bagCost->value = bagPrice;
    weaponCost->value = weapon;
}
