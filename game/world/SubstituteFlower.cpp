/*
 * Swaps the start object for the attacked one when the flower's value changes; later changes set
 * the same states again, and nothing here swaps back.
 */
#include "world/SubstituteFlower.h"

#include "engine/core/Object.h"
#include "world/Flower.h"

void SubstituteFlower::Awake() {
    flower_ = GetComponentInParent<Flower>();
    if (Flower* f = flower_.get()) f->localValueChanged.Add(*this, [this](double, eng::Object*) { ShowAttacked(); });
}

void SubstituteFlower::ShowAttacked() {
    if (eng::Object* o = startObject.get()) o->SetActive(false);
    if (eng::Object* o = attackedObject.get()) o->SetActive(true);
}
