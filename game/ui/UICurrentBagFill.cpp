/*
 * Each frame the bar is sized from the static figures of UICurrenciesFill, then the record's
 * grades are walked once to size, place and colour their segments. Grades no longer held are
 * dropped after that walk.
 */
#include "ui/UICurrentBagFill.h"

#include <algorithm>

#include "balance/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/CurrencyUI.h"
#include "ui/GradeBandSprite.h"
#include "ui/UICurrenciesFill.h"

void UICurrentBagFill::Awake() {
    if (uiCurrenciesFill)
        if (auto* r = uiCurrenciesFill->GetComponent<eng::RectTransform>()) maxHeight = r->sizeDelta.y;
}

void UICurrentBagFill::Update() {
    double fill = UICurrenciesFill::Fill(), capacity = UICurrenciesFill::Capacity();
    // A full height of 200 with 20 of 50 held gives 80. The share is not clamped, and a capacity
    // of 0 gives an empty bar instead of a division by zero.
    float barHeight = capacity > 0 ? static_cast<float>(maxHeight / capacity * fill) : 0.0f;
    if (auto* bar = GetComponent<eng::RectTransform>()) bar->sizeDelta.y = barHeight;

    float stacked = 0;  // segments stack upwards from the bar's bottom in bag order
    for (const Currency& c : Record().currencies) {
        CurrencyUI* e = hud::SyncCurrencyEntry(currencyUIs, currencyUITemplate, transform(), c);
        if (!e) continue;
        // Height per unit times the amount: 80 for 20 held makes 5 of a grade 20 high.
        float length = fill > 0 ? static_cast<float>(barHeight / fill * c.amount) : 0.0f;
        if (auto* r = e->GetComponent<eng::RectTransform>()) {
            r->sizeDelta.y = length;
            r->anchoredPosition.y = stacked;
            stacked += length;
        }
        if (eng::Image* image = e->image.get()) {
            image->color = DataManager::Instance().GetColorByCurrencyType(c.currencyLevel);
            image->spriteName = GradeBandSprite(c.currencyLevel);
        }
    }
    hud::DropLeftGrades(currencyUIs);
}
