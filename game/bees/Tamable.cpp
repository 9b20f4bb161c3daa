/*
 * Removes a placed bee at its start when its id is recorded as tamed.
 */
#include "bees/Tamable.h"

#include "data/PlayerDataManager.h"
#include "engine/core/World.h"

void Tamable::Start() {
    if (tameID >= 0 && Record().FindTamedID(tameID)) eng::Destroy(object());
}
