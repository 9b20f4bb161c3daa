#include "chests/ShatteredBox.h"

#include "chests/BonusChest.h"
#include "engine/core/Object.h"

void ShatteredBox::Start() {
    BonusChest* chest = bonusChest.get();
    if (!chest) return;
    // Bound to this component: the subscription ends when it is destroyed.
    chest->opened.Add(*this, [this] { Shatter(); });
    if (chest->state() == ChestState::Opened) Shatter();
}

void ShatteredBox::Shatter() {
    if (eng::Object* o = deactivatable.get()) o->SetActive(false);
    if (eng::Object* o = activatable.get()) o->SetActive(true);
}
