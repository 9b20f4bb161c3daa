/*
 * Sets the plate's text once, at Start, from the player's record; levelNumber counts from zero, so
 * 2 reads "岛屿 3".
 */
#include "world/ZonePlate.h"

#include "data/PlayerDataManager.h"
#include "engine/ui/Graphic.h"

std::string ZonePlate::PlateText(bool bonus, int levelNumber) {
    return bonus ? "奖励岛" : "岛屿 " + std::to_string(levelNumber + 1);
}

void ZonePlate::Start() {
    if (eng::Text* t = levelText.get()) t->text = PlateText(Record().isBonusLevel, Record().levelNumber);
}
