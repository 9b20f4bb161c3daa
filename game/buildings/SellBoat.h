#pragma once
// A boat of the boats dock: it lies at the dock and takes honey on board through its hold (a
// BoatHoneySeller at `honeySeller`), shows how full it is in its honey containers and sails where
// its dock sends it: a new boat from the spawn point to the dock, a loaded one off to the exit
// point, where it is destroyed.
//
// Sailing turns the boat towards its goal (a rotation blend of `turnSpeed` per second) and moves
// it along its own bow at `sailSpeed`, a third of that in the last two metres, so it comes in
// gently; within half a metre it has arrived. The content animates the boat from the animator's
// boolean "isMoving".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng
class BoatHoneyBag;
class BuildingSellBoatsDock;

class SellBoat : public eng::Component {
  public:
    static constexpr float kArriveDistance = 0.5f;
    static constexpr float kSlowDistance = 2;

    eng::Ref<BuildingSellBoatsDock> buildingSellBoatsDock;  // its dock
    // Raised when it reaches the point it sailed to while it has a dock; its dock answers (the
    // boat it waits for has come in, a boat it sent away has reached the exit and goes).
    eng::Event<SellBoat&> arrived;
    std::vector<eng::Ref<BoatHoneyBag>> honeyBags;          // the containers on deck
    double currentSoldAmount = 0;                           // honey units received (not gold)
    double capacity = 1;                                    // honey units it takes
    eng::Ref<eng::Object> honeySeller;                      // the hold: where the balls fly to
    bool isMoving = false;
    eng::vec3 movePosition{0.0f};
    eng::Ref<eng::Animator> animator;  // found at start when not set

    // Sets off towards `to`.
    void SailTo(eng::vec3 to);
    void SetTexture(const eng::TexturePtr& texture);
    // What the containers show: the received share of the capacity. A boat loaded from an empty
    // bag (capacity 0) shows full with its first honey: it leaves with it.
    double FillShare() const;

    void Start() override;
    void Update() override;

  private:
    void Sail(float dt);
    float turnSpeed_ = 3.5f;
    float sailSpeed_ = 15;
};
