/*
 * Destroys its object at start if the record holds ID; Claim only records.
 */
#include "chests/ChestRemover.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void ChestRemover::Start() {
    if (ID >= 0 && Record().FindChestID(ID)) eng::Destroy(object());
}

void ChestRemover::Claim() {
    Record().AddChestID(ID);
}
