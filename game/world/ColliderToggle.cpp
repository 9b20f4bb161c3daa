/*
 * Compares the keeper's distance with a radius read once at start and switches the collider when
 * that boundary is crossed.
 */
#include "world/ColliderToggle.h"

#include "balance/SettingsManager.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "world/IKeeper.h"

void ColliderToggle::Start() {
    toggledCollider_ = GetComponent<eng::Collider>();
    isColliderOn_ = toggledCollider_ && toggledCollider_->enabled();
    toggleRadius_ = SettingsManager::Instance().flowerCollidersToggleRadius;
}

void ColliderToggle::Update() {
    eng::Collider* col = toggledCollider_.get();
    IKeeper* keeper = IKeeper::Current();
    // With no keeper the collider keeps its present state.
    if (!col || !keeper) return;
    float d = glm::distance(keeper->KeeperPosition(), transform().position());
    // The flag limits SetEnabled to actual crossings; a distance equal to the radius counts as
    // inside.
    if (isColliderOn_ && d > toggleRadius_) {
        col->SetEnabled(false);
        isColliderOn_ = false;
    } else if (!isColliderOn_ && d <= toggleRadius_) {
        col->SetEnabled(true);
        isColliderOn_ = true;
    }
}
