/*
 * Keeps the artifact standing only while the record does not own it, by a check at start and a
 * subscription afterwards.
 */
#include "teleport/TeleportArtifact.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "teleport/PickArtifactButton.h"

void TeleportArtifact::Start() {
    Building::Start();
    if (Record().hasTeleportArtifact) {
        eng::Destroy(object());
        return;
    }
    picked_ = PickArtifactButton::clicked.Add(*this, [this] { eng::Destroy(object()); });
}

void TeleportArtifact::OnDisable() {
    // Zero means there is no subscription, as when Start found the artifact already owned.
    if (picked_) PickArtifactButton::clicked.Remove(picked_);
    picked_ = 0;
}
