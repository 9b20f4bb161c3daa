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
};

namespace hud {
// Keeps `list` holding one CurrencyUI per grade with honey in the record: `update` is called for
// each such entry in record order (made from `templateName` under `parent` when missing); the
// entry of a grade whose amount is 0 is destroyed. Shared by the currencies box and the bag bar.
void SyncCurrencyEntries(std::vector<eng::Ref<CurrencyUI>>& list, const std::string& templateName,
                         eng::Transform& parent,
                         const std::function<void(CurrencyUI&, const Currency&)>& update);
// Destroys the entries of grades that are no longer in the record at all.
void DropLeftGrades(std::vector<eng::Ref<CurrencyUI>>& list);
}  // namespace hud
