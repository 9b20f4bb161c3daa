/*
 * Copies the island's hire level once at start, then rewrites both labels from the player's record
 * every frame, after the base has stepped the panel.
 */
#include "buildings/BuildingBeeHive.h"

#include <string>

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "island/LevelManager.h"

void BuildingBeeHive::Start() {
    Building::Start();
    // Without a level manager or a current level, beesLevel keeps its default of 0.
    if (LevelManager* lm = LevelManager::Existing())
        if (Level* level = lm->currentLevel.get()) beesLevel = level->hireBeeLevel;
}

void BuildingBeeHive::Update() {
    Building::Update();
    if (beesCountTextUI) beesCountTextUI->text = std::to_string(Record().GetBeesCount());
    if (beesUpgradeLevelTextUI) beesUpgradeLevelTextUI->text = std::to_string(Record().beePowerLevel);
}
