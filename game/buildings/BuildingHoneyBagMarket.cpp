/*
 * Refreshes both labels each frame from the current player, after the base step that animates the
 * panel.
 */
#include "buildings/BuildingHoneyBagMarket.h"

#include "balance/GameExtensions.h"
#include "engine/ui/Graphic.h"
#include "player/HoneyBag.h"
#include "player/Player.h"

void BuildingHoneyBagMarket::Update() {
    Building::Update();
    Player* p = Player::Current();
    if (!p) return;
    if (currentCapacityTextUI && p->honeyBag)
        currentCapacityTextUI->text = GameExtensions::ToShortView(p->honeyBag->capacity);
    // A damage of 1.5 goes to the formatter as 150.
    if (currentEffiencyTextUI) currentEffiencyTextUI->text = GameExtensions::ToShortView(p->baseDamage * 100);
}
