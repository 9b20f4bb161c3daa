/*
 * Adds up the level lists of all bee kinds in the record, one level entry per bee, and writes the
 * total as text.
 */
#include "ui/BeeCount.h"

#include <string>

#include "data/PlayerDataManager.h"
#include "engine/ui/Graphic.h"

int BeeCount::Count() {
    size_t n = 0;
    for (const BeesData& kind : Record().bees) n += kind.levels.size();
    return int(n);
}

void BeeCount::Update() {
    if (eng::Text* t = textUI.get()) t->text = std::to_string(Count());
}
