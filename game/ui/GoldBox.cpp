/*
 * Moves the shown value toward the record's gold by a share of deltaTime * 3, about 5% of the gap
 * in a frame of 1/60 s.
 */
#include "ui/GoldBox.h"

#include "balance/GameExtensions.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

void GoldBox::Update() {
    currentValue = GameExtensions::DoubleLerp(currentValue, Record().gold, eng::Time::deltaTime * 3);
    if (textUI) textUI->text = GameExtensions::ToShortView(currentValue);
}
