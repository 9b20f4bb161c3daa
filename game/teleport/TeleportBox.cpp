/*
 * Shows the content at start if the record owns the artifact, and on every later grant.
 */
#include "teleport/TeleportBox.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "teleport/PickArtifactButton.h"

void TeleportBox::ActivateTeleportButton() {
    if (eng::Object* c = content.get()) c->SetActive(true);
}

void TeleportBox::Start() {
    if (Record().hasTeleportArtifact) ActivateTeleportButton();
    PickArtifactButton::clicked.Add(*this, [this] { ActivateTeleportButton(); });
}
