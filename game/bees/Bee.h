#pragma once
// A small flying agent. Wild bees hover around their spot until the keeper tames them; owned bees
// stay near the keeper, and whenever he stands still each picks the nearest free living flower of
// his list, flies to its gather point and pecks it at a fixed rate. Pieces broken off ride on the
// bee; as soon as it carries one and the bag has room it flies back and delivers everything into
// the bag. Bees fly freely (no navigation mesh): always forward, turning toward their destination.
//
// The object carries a renderer among its children (the body, recoloured by level), a child named
// "HoneyAnchor" where carried balls hang, a small trigger volume with a kinematic body (so the
// keeper's tamer notices it) and, for placed wild bees, a Tamable.
#include <vector>

#include "bees/BeeState.h"
#include "data/GameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "world/IGatherer.h"
#include "world/IKeeper.h"

class Flower;
class HoneyBall;

class Bee : public eng::Component, public IGatherer {
public:
    static constexpr float kArriveDistance = 0.5f;
    static constexpr float kDeliverDistance = 0.7f;
    static constexpr float kLeash = 30;        // drop the flower beyond this from the keeper
    static constexpr float kCatchUpOut = 10;   // start catching up beyond this
    static constexpr float kCatchUpBack = 5;   // stop catching up within this

    eng::Event<> gather;  // every peck, before the damage
    BeeState beeState = BeeState::Following;
    BeeRarity beeType = BeeRarity::Common;
    eng::Ref<IKeeper> owner;
    int level = 0;
    double currentGatherPower = 0;
    float gatherPowerMultiplier = 1;  // power booster
    float moveSpeedMultiplier = 1;    // speed booster
    float cooldownReduction = 0;      // speed booster
    eng::Ref<Flower> gatheredFlower;
    bool isGatheringAlready = false;
    eng::vec3 startPosition{0.0f};
    eng::Ref<eng::Object> gatheredHoneyBall;  // anchor of carried balls
    std::vector<eng::Ref<HoneyBall>> attachedHoneyBalls;

    void Init(IKeeper& keeper, BeeRarity type, int level);
    void UpdateLevel(int level);
    void RecalculateBaseGatherPower();
    void UpdateGatherPower();
    void Tame(IKeeper& keeper);

    // IGatherer
    void CancelFlower() override;
    // Carries a honey ball broken off by this bee until it delivers it.
    void AttachHoneyBall(HoneyBall& ball);
    // Takes the pieces its peck (or area peck) broke off `flower` and carries their balls.
    void TakeBrokenPieces(Flower& flower);
    void ResetChangePositionCooldown() override { wanderTimer = 0; }

    // The frame steps, public so tests can drive them one at a time.
    void TryFindFlower();
    void FindFlower();
    void ChaoticMove();
    bool CheckShouldThenReturn();
    void TryGiveAway();
    void GiveAwayHoneyBalls();
    void TryMoving();
    void TryDoDestinationAction();
    void TryGather();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Read-only views of the private state (tests, the view's wing flapping).
    bool hasDestination() const { return hasDestination_; }
    bool isCatchingUp() const { return isCatchingUp_; }
    eng::vec3 destination() const { return destination_; }
    float currentSpeed() const { return currentSpeed_; }
    float gatherTimer() const { return gatherTimer_; }
    double basePower() const { return basePower_; }

    float wanderTimer = 2;
    float gatherInterval = 1;

private:
    eng::vec2 KeeperDirection() const;
    eng::vec3 KeeperPosition() const;
    void HeadFor(eng::vec3 point);
    void TurnToward(eng::vec3 point, float factor);
    eng::Routine TamingTurn(eng::Ref<IKeeper> keeper);

    bool hasDestination_ = false;
    bool isCatchingUp_ = false;
    eng::vec3 destination_{0.0f};
    bool isInitialized_ = false;
    double basePower_ = 0;
    float currentSpeed_ = 10;
    float baseSpeed_ = 10;
    float baseTurnSpeed_ = 5;
    float turnSpeed_ = 5;
    float gatherTimer_ = 0.5f;
};
