#pragma once
// One visible portion of honey of one colour grade. A flower piece knocked off by the keeper gets
// one: it is flung away, may be collected 1.5 s later, and then flies into the keeper while his
// bag has room. Markets and boats make balls from the "HoneyBall" template that fly to a seller;
// bees carry the balls they break off and deliver them themselves.
//
// A ball that flies needs a Rigidbody and a Collider on its own object.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "world/IKeeper.h"

namespace eng {
class MeshRenderer;
class Object;
}  // namespace eng

enum class HoneyBallState : int32_t { Loose = 0, Collecting = 1, Selling = 2 };

class HoneyBall : public eng::Component {
  public:
    static constexpr float kCollectDelay = 1.5f;    // seconds before a knocked-off ball may fly
    static constexpr float kAttractionRadius = 25;  // metres from the keeper

    std::vector<eng::Ref<eng::MeshRenderer>> renderers;  // what ShowGrade dresses (template only)
    HoneyBallState honeyBallState = HoneyBallState::Loose;
    int32_t currencyLevel = 0;   // a negative grade means gold
    bool isCollectable = false;  // may fly to the keeper on its own
    bool couldCollect = false;   // the pause after creation is over
    eng::Ref<eng::Object> destination;
    float moveSpeed = 30;  // metres per second toward the destination
    double value = 0;
    eng::Ref<IKeeper> collector;  // the keeper it flies to when collectable, or none

    HoneyBall& Init(int32_t currencyLevel, double value, IKeeper* collector, bool isCollectable);
    void SetCollectable() { couldCollect = true; }
    // Takes the ball out of the physics (kinematic, trigger) and sends it to `destination`.
    void SetDestination(eng::Object& destination);
    // Gives every listed renderer the honey look of the grade: its colour and its bands
    // (world/GradeBands.h), one shared material per grade, so balls of other grades keep theirs.
    void ShowGrade(int32_t currencyLevel);
    void DestroyThis();

    void Update() override;
    // Lying still, out of the physics until it flies (see RestIfStill).
    bool isResting() const { return resting_; }

private:
    void RestIfStill();
    void Wake();
    bool resting_ = false;
};
