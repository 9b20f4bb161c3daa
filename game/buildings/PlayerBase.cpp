#include "buildings/PlayerBase.h"

#include "balance/SettingsManager.h"
#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingHoneyBagMarket.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "island/LevelManager.h"
#include "player/Player.h"

PlayerBase* PlayerBase::Current() {
    LevelManager* lm = LevelManager::Existing();
    Level* level = lm ? lm->currentLevel.get() : nullptr;
    return level ? level->playerBase.get() : nullptr;
}

BuildingBeeHive* PlayerBase::CurrentHive() {
    PlayerBase* base = Current();
    return base ? base->buildingBeeHive.get() : nullptr;
}

int PlayerBase::CurrentHiveLevel() {
    BuildingBeeHive* hive = CurrentHive();
    return hive ? hive->beesLevel : 0;
}

// Only the keeper's body volume counts (the volume on the object that carries the Player), so his
// collector and weapon volumes do not announce the same walk again.
void PlayerBase::OnTriggerEnter(eng::Collider& other) {
    if (other.GetComponent<Player>()) baseEntered.Invoke(*this);
}

void PlayerBase::OnTriggerExit(eng::Collider& other) {
    if (other.GetComponent<Player>()) baseExit.Invoke();
}

void PlayerBase::Update() {
    if (!SettingsManager::Instance().noWorldSpaceUIs) return;
    for (Building* station : {static_cast<Building*>(buildingBeeHive.get()),
                              static_cast<Building*>(buildingHoneyBagMarket.get())})
        if (BuildingActivator* zone = station ? station->buildingActivator.get() : nullptr)
            zone->object().SetActive(false);
}
