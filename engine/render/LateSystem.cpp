/*
 * Adds the step once per World; the reset hook captures this, so the instance must outlive later
 * resets.
 */
#include "engine/render/LateSystem.h"

#include "engine/core/World.h"

namespace eng {

void LateSystem::Ensure() {
    if (!hooked_) {
        hooked_ = true;
        World::AddResetHook([this] { added_ = false; });
    }
    if (added_) return;
    added_ = true;
    World::Get().AddSystem(Stage::Late, step_);
}

}  // namespace eng
