#include "ui/CurrencyUI.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace hud {

void SyncCurrencyEntries(std::vector<eng::Ref<CurrencyUI>>& list, const std::string& templateName,
                         eng::Transform& parent,
                         const std::function<void(CurrencyUI&, const Currency&)>& update) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const eng::Ref<CurrencyUI>& e) { return !e; }),
               list.end());
    for (const Currency& c : Record().currencies) {
        auto it = std::find_if(list.begin(), list.end(), [&](const eng::Ref<CurrencyUI>& e) {
            return e->currencyLevel == c.currencyLevel;
        });
        if (c.amount > 0) {
            if (it == list.end()) {
                eng::Object* o = eng::Instantiate(templateName, parent.position(), eng::Identity(), &parent);
                CurrencyUI* entry = o ? o->GetComponent<CurrencyUI>() : nullptr;
                if (!entry) continue;
                entry->currencyLevel = c.currencyLevel;
                list.push_back(entry);
                it = list.end() - 1;
            }
            update(**it, c);
        } else if (it != list.end()) {
            eng::Destroy((*it)->object());
            list.erase(it);
        }
    }
}

}  // namespace hud
