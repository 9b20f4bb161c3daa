// Honey balls: the pause after a knock-off, the attraction radius and the full bag, collection by
// the keeper's collector, flight onto a goal at zero distance, balls that never fly.
#include <gtest/gtest.h>

#include "bees/HoneyBall.h"
#include "data/PlayerDataManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "player/HoneyCollector.h"
#include "tests/support/KeeperFixture.h"

class HoneyBallTest : public KeeperFixture {
  protected:
    void SetUp() override {
        KeeperFixture::SetUp();
        MakeKeeper();
        Frames(1);
        // The tests that fill the bag store exactly 60 of currency 0, so this number and theirs
        // must change together.
        bag->capacity = 60;
    }
    HoneyBall& MakeBall(eng::vec3 at, bool collectable = true) {
        eng::Object& o = eng::CreateObject("Ball");
        o.transform.localPosition = at;
        o.AddComponent<eng::SphereCollider>().SetRadius(0.2f);
        auto& rb = o.AddComponent<eng::Rigidbody>();
        rb.SetUseGravity(false);
        // Level 2 and value 7.5 are the pair that the collecting test expects to be announced.
        // Gravity is off so that a ball stays where it was placed unless a test turns it on.
        return o.AddComponent<HoneyBall>().Init(2, 7.5, keeper, collectable);
    }
};

TEST_F(HoneyBallTest, AKnockedOffBallWaitsOneAndAHalfSecondsHoweverClose) {
    HoneyBall& ball = MakeBall({1, 0, 0});
    Frames(85);  // about 1.42 s
    EXPECT_EQ(ball.honeyBallState, HoneyBallState::Loose);
    EXPECT_FALSE(ball.couldCollect);
    // 95 frames in all are about 1.58 s, just past the pause of 1.5 s.
    Frames(10);
    EXPECT_TRUE(ball.couldCollect);
    EXPECT_EQ(ball.honeyBallState, HoneyBallState::Collecting);
    // In flight the ball is moved by its own code, so the body is kinematic and its collider is a
    // trigger that pushes nothing.
    EXPECT_TRUE(ball.GetComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_TRUE(ball.GetComponent<eng::Collider>()->isTrigger());
}

TEST_F(HoneyBallTest, AttractionNeedsTheKeeperWithinTwentyFiveMetres) {
    struct Case {
        float distance;
        // The limit itself is outside: 24.9 m attracts and 25.0 m does not, so the comparison has
        // to be strict.
        bool attracted;
    } cases[] = {{24.9f, true}, {25.0f, false}, {40, false}};
    for (auto c : cases) {
        HoneyBall& ball = MakeBall({c.distance, 0, 0});
        // Ends the pause at once, leaving distance as the one thing that differs between the
        // cases.
        ball.SetCollectable();
        Frames(1);
        EXPECT_EQ(ball.honeyBallState == HoneyBallState::Collecting, c.attracted) << c.distance;
        // The ball is removed and a frame run, so the next case does not start with this one still
        // about.
        ball.DestroyThis();
        Frames(1);
    }
}

TEST_F(HoneyBallTest, AFullBagLeavesBallsLyingUntilHoneyIsSold) {
    // 60 equals the bag's capacity, so there is no room. The list is assigned directly, which is
    // why the change event is raised by hand on the next line.
    Record().currencies = {{0, 60}};
    PlayerDataManager::currenciesChanged.Invoke();
    HoneyBall& ball = MakeBall({3, 0, 0});
    ball.SetCollectable();
    Frames(30);
    EXPECT_EQ(ball.honeyBallState, HoneyBallState::Loose);
    // Half the bag is free again. The ball was not told anything itself; it has to notice the room
    // within two frames.
    Record().currencies = {{0, 30}};
    PlayerDataManager::currenciesChanged.Invoke();
    Frames(2);
    EXPECT_EQ(ball.honeyBallState, HoneyBallState::Collecting);
}

TEST_F(HoneyBallTest, FlyingBallsReachTheCollectorAndAreAnnounced) {
    auto& volume = controller->collectPoint->AddComponent<eng::SphereCollider>();
    volume.SetTrigger(true);
    volume.SetRadius(0.5f);
    controller->collectPoint->AddComponent<HoneyCollector>();
    std::vector<std::pair<int, double>> collected;
    HoneyCollector::honeyCollected.Add([&](int level, double value) { collected.push_back({level, value}); });
    // A Ref turns false once its object is destroyed, which is how the test sees that the ball was
    // taken.
    eng::Ref<HoneyBall> ball = &MakeBall({10, 1, 0});
    ball->SetCollectable();
    // One second. At 30 m/s the roughly 10 m to the keeper take about a third of that.
    Frames(60);
    EXPECT_FALSE(ball);
    EXPECT_EQ(collected, (std::vector<std::pair<int, double>>{{2, 7.5}}));
}

TEST_F(HoneyBallTest, ALooseBallTouchingTheKeeperIsNotTaken) {
    auto& volume = controller->collectPoint->AddComponent<eng::SphereCollider>();
    volume.SetTrigger(true);
    volume.SetRadius(2);
    controller->collectPoint->AddComponent<HoneyCollector>();
    int collected = 0;
    HoneyCollector::honeyCollected.Add([&](int, double) { ++collected; });
    eng::Ref<HoneyBall> ball = &MakeBall({0, 1, 0.5f});
    // Half a second is well inside the 1.5 s pause, so touching the collector's volume must
    // neither remove the ball nor announce it.
    Frames(30);  // inside the volume, still in its pause
    EXPECT_TRUE(ball);
    EXPECT_EQ(collected, 0);
}

TEST_F(HoneyBallTest, ADestinationAtZeroDistanceIsReachedInOneFrame) {
    // Made not collectable, so the keeper's attraction cannot compete with the goal set below.
    HoneyBall& ball = MakeBall({0, 5, 0}, false);
    eng::Object& goal = eng::CreateObject("Goal");
    goal.transform.localPosition = {0, 5, 0};
    ball.SetDestination(goal);
    Frames(1);
    eng::vec3 p = ball.transform().position();
    // Start and goal coincide, so normalising the direction would divide by zero and spread NaN
    // into the position.
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    goal.transform.localPosition = {0.1f, 5, 0};
    Frames(1);  // 30 m/s closes 0.1 m in one frame
    // One frame at 30 m/s covers 0.5 m, more than the 0.1 m left, so the ball must stop on the
    // goal and not overshoot. The flight brings the centre of mass to the goal, hence the
    // subtraction.
    EXPECT_NEAR(ball.transform().position().x, 0.1f - ball.GetComponent<eng::Rigidbody>()->centerOfMass().x,
                1e-4);
}

TEST_F(HoneyBallTest, BallsMadeNotCollectableNeverFlyToTheKeeper) {
    HoneyBall& ball = MakeBall({2, 0, 0}, false);
    // More than 3 s, over twice the pause, so a ball that was merely waiting would have started by
    // now.
    Frames(200);
    EXPECT_EQ(ball.honeyBallState, HoneyBallState::Loose);
    EXPECT_FALSE(ball.destination);
}

TEST_F(HoneyBallTest, ABallAtRestLeavesThePhysicsAndStillFliesWhenThereIsRoom) {
    Record().currencies = {{0, 60}};  // a full bag: the ball stays where it falls
    PlayerDataManager::currenciesChanged.Invoke();
    eng::Object& ground = eng::CreateObject("Ground");
    ground.transform.localPosition = {0, -1, 0};
    // Centred at y = -1 and 1 high, the box has its top at -0.5. A ball of radius 0.2 therefore
    // comes to rest near -0.3, the height checked below.
    ground.AddComponent<eng::BoxCollider>().SetSize({40, 1, 40});
    HoneyBall& ball = MakeBall({3, 2, 0});
    ball.GetComponent<eng::Rigidbody>()->SetUseGravity(true);
    Frames(400);  // falls, lands and goes to sleep
    EXPECT_TRUE(ball.isResting());
    // A resting ball takes its collider out of the physics world, so starting to fly has to put it
    // back. Without that the ball could never touch the collector's volume.
    EXPECT_FALSE(ball.GetComponent<eng::Collider>()->isInWorld());
    EXPECT_NEAR(ball.transform().position().y, -0.3f, 0.15f);
    Record().currencies = {{0, 30}};
    PlayerDataManager::currenciesChanged.Invoke();
    Frames(2);
    EXPECT_EQ(ball.honeyBallState, HoneyBallState::Collecting);
    EXPECT_FALSE(ball.isResting());
    EXPECT_TRUE(ball.GetComponent<eng::Collider>()->isInWorld());
    EXPECT_TRUE(ball.GetComponent<eng::Collider>()->isTrigger());
}
