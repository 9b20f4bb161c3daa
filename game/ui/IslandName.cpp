#include "ui/IslandName.h"

#include "data/PlayerDataManager.h"
#include "engine/ui/Graphic.h"
#include "world/ZonePlate.h"

void IslandName::Update() {
    if (eng::Text* t = textUI.get()) t->text = ZonePlate::PlateText(Record().isBonusLevel, Record().levelNumber);
}
