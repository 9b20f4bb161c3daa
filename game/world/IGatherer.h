#pragma once
// What marks a bee: the bee component implements this, so a flower can tell a bee's peck from
// other hits (GetComponent<IGatherer>() on the changer, a cross-cast from the component) and keep
// the pieces it breaks off for it (Flower::TakePiecesBrokenBy). The world never calls a bee: what
// it has for one waits on the flower until the bee takes it.
class IGatherer {
  public:
    virtual ~IGatherer() = default;
    // Drop the claimed flower (the keeper teleported).
    virtual void CancelFlower() = 0;
    // Clear the wandering timer so the bee picks a new spot at once.
    virtual void ResetChangePositionCooldown() = 0;
};
