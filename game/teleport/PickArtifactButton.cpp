/*
 * Turns a press of the button on the same object into ownership, setting the record before the
 * listeners run.
 */
#include "teleport/PickArtifactButton.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

void PickArtifactButton::Awake() {
    button_ = GetComponent<eng::Button>();
    if (eng::Button* b = button_.get()) b->onClick.Add(*this, [this] { OnClick(); });
}

void PickArtifactButton::OnClick() {
    Record().hasTeleportArtifact = true;
    clicked.Invoke();
}
