/*
 * Keeps a list of per-grade entries in step with the record. SyncCurrencyEntry finds, makes or
 * drops the entry of a grade the record still lists; DropLeftGrades removes those of grades it no
 * longer lists, which no sync call would reach.
 */
#include "ui/CurrencyUI.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace hud {

CurrencyUI* SyncCurrencyEntry(std::vector<eng::Ref<CurrencyUI>>& list, const std::string& templateName,
                              eng::Transform& parent, const Currency& c) {
    // Empty handles go first, as the search below reads through each one without a check.
    list.erase(std::remove_if(list.begin(), list.end(), [](const eng::Ref<CurrencyUI>& e) { return !e; }),
               list.end());
    auto it = std::find_if(list.begin(), list.end(), [&](const eng::Ref<CurrencyUI>& e) {
        return e->currencyLevel == c.currencyLevel;
    });
    if (c.amount <= 0) {
        if (it != list.end()) {
            eng::Destroy((*it)->object());
            list.erase(it);
        }
        return nullptr;
    }
    if (it != list.end()) return it->get();
    eng::Object* o = InstantiateElement(templateName, parent);
    CurrencyUI* entry = o ? o->GetComponent<CurrencyUI>() : nullptr;
    if (!entry) return nullptr;
    entry->currencyLevel = c.currencyLevel;
    list.push_back(entry);
    return entry;
}

void DropLeftGrades(std::vector<eng::Ref<CurrencyUI>>& list) {
    const auto& cs = Record().currencies;
    std::vector<eng::Ref<CurrencyUI>> gone;  // collected first, then removed
    // Erasing inside this loop would invalidate its iterators. With entries for grades 1 and 3 and
    // only grade 1 in the record, grade 3 is collected.
    for (auto& e : list)
        if (e && std::none_of(cs.begin(), cs.end(),
                              [&](const Currency& c) { return c.currencyLevel == e->currencyLevel; }))
            gone.push_back(e);
    for (auto& e : gone) {
        list.erase(std::find(list.begin(), list.end(), e));
        eng::Destroy(e->object());
    }
}

}  // namespace hud
