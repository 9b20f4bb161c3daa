#pragma once
// The teleport artifact standing on an island. Ownership is the record's hasTeleportArtifact:
// an owned artifact is gone at start, else it removes itself when it is picked
// (PickArtifactButton::clicked).
#include "buildings/Building.h"
#include "engine/core/Event.h"

class TeleportArtifact : public Building {
  public:
    void Start() override;
    void OnDisable() override;

  private:
    eng::SubscriptionId picked_ = 0;
};
