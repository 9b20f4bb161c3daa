#pragma once
// One entry of a per-grade HUD list (a honey amount line, or a segment of the bag bar).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "buildings/PanelElement.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class Object;
class Text;
class Transform;
}  // namespace eng
struct Currency;

class CurrencyUI : public eng::Component {
  public:
    int32_t currencyLevel = 0;  // the grade it shows
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Text> textUI;
    double shownAmount = -1;  // what textUI says, so that an unchanged amount is not written again
};

namespace hud {
// Keeps `list` holding one CurrencyUI per grade with honey in the record, called for each of the
// record's currencies in order: the entry of `c`'s grade (made from `templateName` under `parent`
// when missing), or null when `c` holds no honey (its entry, if any, is destroyed). Shared by the
// currencies box and the bag bar, which lay the entries out as they come.
CurrencyUI* SyncCurrencyEntry(std::vector<eng::Ref<CurrencyUI>>& list, const std::string& templateName,
                              eng::Transform& parent, const Currency& c);
// Destroys the entries of grades that are no longer in the record at all.
void DropLeftGrades(std::vector<eng::Ref<CurrencyUI>>& list);
}  // namespace hud
