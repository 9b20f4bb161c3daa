/*
 * Fixes the price at start and leads both pay buttons' shared events to one completion step, which
 * closes the station before it reports.
 */
#include "buildings/BuildingLevelChanger.h"

#include <string>

#include "balance/DataManager.h"
#include "buildings/NextLevelButton.h"
#include "data/PlayerDataManager.h"

void BuildingLevelChanger::Start() {
    Building::Start();
    cost = DataManager::Instance().GetChangeLevelCost();
    NextLevelButton::clicked.Add(*this, [this] { Completed(); });
    NextLevelButtonHoney::clicked.Add(*this, [this] { Completed(); });
}

void BuildingLevelChanger::Completed() {
    // The changer passes its own object; the base ignores this argument.
    DeActivate(object());
    reported.Invoke("NextLevel", std::to_string(Record().levelNumber), "0");
}
