#include "ui/CurrenciesBox.h"


#include "balance/DataManager.h"
#include "balance/GameExtensions.h"
#include "data/GameTypes.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/CurrencyUI.h"

void CurrenciesBox::Update() {
    const std::vector<Currency>& bag = Record().currencies;
    for (const Currency& c : bag) {
        CurrencyUI* e = hud::SyncCurrencyEntry(currencyUIs, currencyUITemplate, transform(), c);
        if (!e) continue;
        // Lines stack downwards in order of grade, whatever order the bag holds them in.
        int row = 0;
        for (const Currency& other : bag)
            if (other.amount > 0 && other.currencyLevel < c.currencyLevel) ++row;
        if (auto* r = e->GetComponent<eng::RectTransform>()) r->anchoredPosition.y = -r->sizeDelta.y * float(row);
        if (!e->textUI || e->shownAmount == c.amount) continue;
        e->shownAmount = c.amount;
        e->textUI->text = GameExtensions::ToShortView(c.amount);
    }
    // A grade that left the bag leaves the list too, as it leaves the bag bar.
    hud::DropLeftGrades(currencyUIs);
}
