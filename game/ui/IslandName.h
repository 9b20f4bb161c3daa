#pragma once
// The HUD's island pill: the current island's name in the player's language ("Island 3", "Bonus
// island"), read from the record every frame, so an island change shows at once. The sign in the
// base keeps its own text (world/ZonePlate.h); what the HUD and the banners show follows the
// language. The text is written only when the island or the language changes.
//
// The pill stands at the top between the gold counter and the settings; a screen too narrow for
// the three side by side puts it one row down, beside the bee counter (`narrowRowY`).
#include <string>

#include "balance/Strings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class RectTransform;
class Text;
}

class IslandName : public eng::Component {
  public:
    eng::Ref<eng::Text> textUI;
    eng::Ref<eng::RectTransform> besideOf;  // the gold counter, top left
    float wideRowY = -16, narrowRowY = -150;
    void Update() override;
    void LateUpdate() override;

    // The island's name as the interface shows it, in the present language.
    static std::string Of(bool bonus, int levelNumber);

  private:
    int shownLevel_ = -1;
    bool shownBonus_ = false;
    Language shownLanguage_{};
};
