#include "ui/CurrenciesBox.h"

#include <cmath>
#include <cstdio>

#include "balance/DataManager.h"
#include "data/GameTypes.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/CurrencyUI.h"

void CurrenciesBox::Update() {
    int row = 0;
    for (const Currency& c : Record().currencies) {
        CurrencyUI* e = hud::SyncCurrencyEntry(currencyUIs, currencyUITemplate, transform(), c);
        if (!e) continue;
        // Lines stack downwards in bag order.
        if (auto* r = e->GetComponent<eng::RectTransform>()) r->anchoredPosition.y = -r->sizeDelta.y * row;
        ++row;
        if (!e->textUI) continue;
        char buf[40];
        // The general number format, without the float noise of the honey arithmetic.
        std::snprintf(buf, sizeof buf, "%.15g", std::round(c.amount * 100) / 100);
        e->textUI->text = buf;
    }
    // A grade that left the bag leaves the list too, as it leaves the bag bar.
    hud::DropLeftGrades(currencyUIs);
}
