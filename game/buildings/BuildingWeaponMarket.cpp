#include "buildings/BuildingWeaponMarket.h"

#include <cstdio>

#include "engine/ui/Graphic.h"
#include "player/Player.h"

void BuildingWeaponMarket::Update() {
    // Replaces the base step: this station's panel is switched by hidingObjects, never animated.
    Player* p = Player::Current();
    if (!p || !currentEffiencyTextUI) return;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", p->baseDamage);  // the plain decimal text of a double
    currentEffiencyTextUI->text = std::string("Current effiency: ") + buf;
}
