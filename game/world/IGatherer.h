#pragma once
// What flowers and the keeper need from a bee: the bee component implements this, so the world and
// the keeper do not depend on the bee's own code. Found with GetComponent<IGatherer>() on a bee's
// object (a cross-cast from the component).
class HoneyBall;

class IGatherer {
  public:
    virtual ~IGatherer() = default;
    // Drop the claimed flower (the keeper started hitting it, or the keeper teleported).
    virtual void CancelFlower() = 0;
    // Carry a honey ball broken off by this bee until it delivers it.
    virtual void AttachHoneyBall(HoneyBall& ball) = 0;
    // Clear the wandering timer so the bee picks a new spot at once.
    virtual void ResetChangePositionCooldown() = 0;
};
