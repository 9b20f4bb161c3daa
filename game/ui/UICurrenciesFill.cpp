/*
 * Update polls the totals and rewrites the texts each frame, so no change event is needed; Fill
 * and Capacity are static so that other HUD code can use the same figures.
 */
#include "ui/UICurrenciesFill.h"

#include "balance/GameExtensions.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "flow/GameManager.h"
#include "player/HoneyBag.h"
#include "player/Player.h"

double UICurrenciesFill::Fill() {
    return Record().GetCurrenciesCount();
}

double UICurrenciesFill::Capacity() {
    Player* p = GameManager::Keeper();
    // A capacity of 0 must be tested for before dividing by it.
    return p && p->honeyBag ? p->honeyBag->capacity : 0;
}

void UICurrenciesFill::Update() {
    double fill = Fill(), capacity = Capacity();
    if (currentValueText) currentValueText->text = GameExtensions::ToShortView(fill);
    if (maxValueText) maxValueText->text = GameExtensions::ToShortView(capacity);
    if (fullText) fullText->SetActive(fill >= capacity);
}
