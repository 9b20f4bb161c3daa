/*
 * Compares the level manager's current level with the last one served and calls `place` when they
 * differ.
 */
#include "content/IslandPlacer.h"

#include "island/Level.h"
#include "island/LevelManager.h"

namespace content {

void IslandPlacer::Update() {
    LevelManager* lm = LevelManager::Existing();
    Level* level = lm ? lm->currentLevel.get() : nullptr;
    if (!level || placedOn_ == level || !place) return;
    place(*level);
    placedOn_ = level;
}

}  // namespace content
