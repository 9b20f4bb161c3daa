#pragma once
// The game manager's word to every bee that the bee power level rose. Bees sit below the game
// manager, so the event is declared here and the game manager derives from this: it raises it as
// `GameManager::beesUpgraded`, and a bee answers without seeing the game manager.
#include "engine/core/Event.h"

struct BeeUpgrades {
    // Raised by the game manager after beePowerLevel has grown (UpgradeBeeButton); every Bee
    // answers (its gather power follows), the analytics too.
    static inline eng::Event<> beesUpgraded;
};
