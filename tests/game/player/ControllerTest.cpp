// The keeper's controller: the stop threshold and the reach search, the held finger, dropping an
// aim, ties, one hit per swing, the flower list order, the saved position and teleporting bees.
#include <gtest/gtest.h>

#include <cmath>

#include "bees/Bee.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "player/AttackCollider.h"
#include "player/InputManager.h"
#include "player/PlayerEventCatcher.h"
#include "tests/support/KeeperFixture.h"
#include "world/Flower.h"
#include "world/IGatherer.h"

namespace {

// Something hittable with a volume; counts the hits.
struct Target : eng::Component, IAttackable {
    bool alive = true;
    int hits = 0;
    bool CanBeAttacked() override { return alive; }
    void Attacked(double, eng::Object*) override { ++hits; }
};

struct TeleportedBee : Bee {
    bool cancelled = false, reset = false;
    void CancelFlower() override { cancelled = true; }
    void ResetChangePositionCooldown() override { reset = true; }
};

class ControllerTest : public KeeperFixture {
  protected:
    void SetUp() override {
        KeeperFixture::SetUp();
        InputManager::Instance();
        MakeKeeper();
        Frames(1);
    }
    Target& MakeTarget(eng::vec3 at) {
        eng::Object& o = eng::CreateObject("Target");
        o.transform.localPosition = at;
        o.AddComponent<eng::SphereCollider>().SetTrigger(true);
        return o.AddComponent<Target>();
    }
    Flower& MakeFlowerVolume(eng::vec3 at) {
        eng::Object& o = eng::CreateObject("Flower");
        o.transform.localPosition = at;
        o.AddComponent<eng::SphereCollider>().SetTrigger(true);
        auto& f = o.AddComponent<Flower>();
        f.enabled();
        f.SetEnabled(false);  // no model needed: the flower's own start stays out of it
        return f;
    }
};

TEST_F(ControllerTest, ASmallStickStopsTheKeeperWithoutSearchingForTargets) {
    MakeTarget({1, 0, 0});
    eng::Input::SetMoveAxis({0.04f, 0});
    Frames(2);
    EXPECT_FALSE(controller->hasAim);
    EXPECT_TRUE(controller->collidedAttackableObjects.empty());
    eng::Input::SetMoveAxis({0, 0});
    Frames(2);
    EXPECT_TRUE(controller->hasAim);
    EXPECT_EQ(controller->playerState, PlayerState::Attacking);
}

TEST_F(ControllerTest, AHeldFingerKeepsTheKeeperOutOfTheStanceAndTheWindowShut) {
    MakeTarget({1, 0, 0});
    eng::Input::PointerPress({100, 100});
    Frames(3);
    EXPECT_EQ(controller->playerState, PlayerState::Idle);
    PlayerEventCatcher::startAttack.Invoke();
    EXPECT_FALSE(controller->isAttackingNow);
    eng::Input::PointerRelease({100, 100});
    Frames(2);
    EXPECT_EQ(controller->playerState, PlayerState::Attacking);
    PlayerEventCatcher::startAttack.Invoke();
    EXPECT_TRUE(controller->isAttackingNow);
    eng::Input::PointerPress({100, 100});  // a touch shuts the window at once
    Frames(1);
    EXPECT_FALSE(controller->isAttackingNow);
}

TEST_F(ControllerTest, AnAimPushedOutOfReachIsDroppedNextFrame) {
    Target& t = MakeTarget({2.5f, 0, 0});
    Frames(2);
    ASSERT_EQ(controller->nearestAim.get(), &t);
    t.transform().localPosition = {3.6f, 0, 0};  // its volume no longer reaches into the reach sphere
    Frames(1);
    EXPECT_EQ(controller->nearestAim.get(), nullptr);
    EXPECT_FALSE(controller->hasAim);
    EXPECT_EQ(controller->playerState, PlayerState::Idle);
}

TEST_F(ControllerTest, ADeadFlowerStopsBeingTheAimAtOnce) {
    Flower& f = MakeFlowerVolume({1, 0, 0});
    controller->nearestAim = {eng::Ref<eng::Component>(&f)};
    Flower::died.Invoke(f);
    EXPECT_FALSE(controller->nearestAim);
}

TEST_F(ControllerTest, OfTwoTargetsAtTheSameDistanceTheFirstFoundIsChosen) {
    Target& first = MakeTarget({2, 0, 0});
    MakeTarget({-2, 0, 0});
    Frames(2);
    EXPECT_EQ(controller->nearestAim.get(), &first);
    MakeTarget({0, 0, 1});
    Frames(1);
    EXPECT_EQ(controller->nearestAim.get(), &first);  // an aim within reach is kept
}

TEST_F(ControllerTest, EachTargetTakesOneHitPerSwing) {
    Target& t = MakeTarget({1, 0, 0});
    Frames(2);
    PlayerEventCatcher::startAttack.Invoke();
    controller->AttackObject(t);
    controller->AttackObject(t);
    EXPECT_EQ(t.hits, 1);
    PlayerEventCatcher::stopAttack.Invoke();
    controller->AttackObject(t);  // window shut
    EXPECT_EQ(t.hits, 1);
    PlayerEventCatcher::startAttack.Invoke();
    controller->AttackObject(t);
    EXPECT_EQ(t.hits, 2);
}

// A flower the weapon's volume already touches when the swing begins (the keeper stands right at
// it) takes its hit all the same, once per swing.
TEST_F(ControllerTest, ASwingHitsWhatTheWeaponAlreadyTouches) {
    eng::Object& weapon = eng::CreateObject("Weapon");
    weapon.transform.localPosition = {0.5f, 0, 0};
    weapon.AddComponent<eng::SphereCollider>().SetTrigger(true);
    weapon.AddComponent<eng::Rigidbody>().SetKinematic(true);  // as it rides on the keeper's body
    weapon.AddComponent<AttackCollider>().playerController = controller;
    Target& t = MakeTarget({1, 0, 0});
    Frames(3);  // touching before the window opens
    EXPECT_EQ(t.hits, 0);
    PlayerEventCatcher::startAttack.Invoke();
    Frames(3);
    EXPECT_EQ(t.hits, 1);
    PlayerEventCatcher::stopAttack.Invoke();
    PlayerEventCatcher::startAttack.Invoke();
    Frames(3);
    EXPECT_EQ(t.hits, 2);
}

TEST_F(ControllerTest, TheBeesFlowerListPutsFlowersTheKeeperIsNotHittingFirst) {
    Flower& hit = MakeFlowerVolume({1, 0, 0});
    Flower& nearFree = MakeFlowerVolume({5, 0, 0});
    Flower& farFree = MakeFlowerVolume({10, 0, 0});
    MakeFlowerVolume({20, 0, 0});  // beyond 15 m
    Flower& dead = MakeFlowerVolume({6, 0, 0});
    dead.isAlive = false;
    Frames(1);
    controller->CheckColliders();
    ASSERT_EQ(controller->nearestFlowers.size(), 3u);
    EXPECT_EQ(controller->nearestFlowers[0].get(), &nearFree);
    EXPECT_EQ(controller->nearestFlowers[1].get(), &farFree);
    EXPECT_EQ(controller->nearestFlowers[2].get(), &hit);
}

TEST_F(ControllerTest, ASavedPositionOfZeroKeepsTheKeeperWhereTheScenePutHim) {
    struct Case {
        eng::vec3 saved, expected;
    } cases[] = {{{0, 0, 0}, {4, 0, 4}}, {{7, 1, -3}, {7, 1, -3}}};
    for (auto c : cases) {
        Record().playerPositionX = c.saved.x;
        Record().playerPositionY = c.saved.y;
        Record().playerPositionZ = c.saved.z;
        MakeKeeper({4, 0, 4});
        Frames(1);
        EXPECT_EQ(keeper->transform().position(), c.expected);
    }
}

TEST_F(ControllerTest, TeleportingBringsEveryBeeAlongWithoutItsFlower) {
    std::vector<TeleportedBee*> bees;
    for (int i = 0; i < 3; ++i) {
        bees.push_back(&eng::CreateObject("Bee").AddComponent<TeleportedBee>());
        keeper->bees.push_back(bees.back());
    }
    int teleported = 0;
    Player::playerTeleported.Add([&](Player& p) { teleported += &p == keeper; });
    keeper->TeleportTo({50, 0, 50});
    EXPECT_EQ(keeper->transform().position(), eng::vec3(50, 0, 50));
    for (auto* b : bees) {
        eng::vec3 rel = b->transform().position() - eng::vec3(50, 5, 50);
        EXPECT_LE(glm::length(rel), 5.0f + 1e-4f);
        EXPECT_TRUE(b->cancelled);
        EXPECT_TRUE(b->reset);
    }
    EXPECT_EQ(teleported, 1);
}

// The keeper turns to his aim by the shorter way round, also where the aim's yaw crosses +-90 and
// +-180 degrees (q and -q are the same turn; interpolating to the far one swings about 340 degrees).
TEST_F(ControllerTest, TheKeeperTurnsToHisAimTheShortWayRound) {
    struct Case {
        float fromYaw, aimYaw;
    };
    const Case cases[] = {{80, 100}, {100, 80}, {-80, -100}, {-100, -80}, {170, -170}, {-170, 170}, {0, 179}};
    for (const Case& c : cases) {
        keeper->transform().SetRotation(eng::Euler(0, c.fromYaw, 0));
        eng::vec3 p = keeper->transform().position();
        float a = glm::radians(c.aimYaw);
        Target& t = MakeTarget(p + eng::vec3(std::sin(a), 0, std::cos(a)) * 2.0f);
        float start = eng::Angle(keeper->transform().rotation(), eng::Euler(0, c.aimYaw, 0));
        float previous = start;
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            float now = eng::Angle(keeper->transform().rotation(), eng::Euler(0, c.aimYaw, 0));
            EXPECT_LE(now, previous + 1e-3f) << c.fromYaw << " -> " << c.aimYaw << " frame " << i;
            previous = now;
        }
        EXPECT_LT(previous, start) << c.fromYaw << " -> " << c.aimYaw;
        eng::DestroyImmediate(t.object());
        Frames(1);
    }
}

// Bees learn the flowers around the keeper when he comes to a stop, whatever steered him.
TEST_F(ControllerTest, StoppingByTheMoveAxisRefreshesTheBeesFlowerList) {
    MakeFlowerVolume({6, 0, 0});
    Frames(1);
    ASSERT_TRUE(controller->nearestFlowers.empty());
    eng::Input::SetMoveAxis({0, 1});
    Frames(2);
    eng::Input::SetMoveAxis({0, 0});
    Frames(1);
    EXPECT_EQ(controller->nearestFlowers.size(), 1u);
}

// After a teleport the list is built once the volumes around the new spot have switched on.
TEST_F(ControllerTest, ATeleportBuildsTheFlowerListAfterTheVolumesThereSwitchOn) {
    Flower& there = MakeFlowerVolume({80, 0, 80});
    eng::Collider* volume = there.GetComponent<eng::Collider>();
    volume->SetEnabled(false);  // far away, as the flower's own toggle leaves it
    Frames(1);
    keeper->TeleportTo({78, 0, 80});
    volume->SetEnabled(true);  // what the toggle does in the next frame's updates
    EXPECT_TRUE(controller->nearestFlowers.empty());
    Frames(2);
    ASSERT_EQ(controller->nearestFlowers.size(), 1u);
    EXPECT_EQ(controller->nearestFlowers[0].get(), &there);
}

}  // namespace
