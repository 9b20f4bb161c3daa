#include "core/Manager.h"

#include "engine/core/World.h"

void Manager::SetMadeOnDemand(bool allowed) {
    // Registered with the first change: a world reset (between tests) starts with no scene.
    static const bool hooked = (eng::World::AddResetHook([] { madeOnDemand_ = true; }), true);
    (void)hooked;
    madeOnDemand_ = allowed;
}
