#pragma once
// The look of a purchase button: enabled (clickable, own colours), advertisement offer (still
// clickable, grey colours, badge shown) and disabled (not clickable, grey, no badge). The colour
// lists are index-matched with `coloredImages`. A disabled button can say why: ShowLock shows the
// lock with its reason in place of the price, so a locked purchase never looks merely
// unaffordable.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class Image;
class Object;
class Text;
}  // namespace eng

class UpgradeButtonDisabler : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Image>> coloredImages;
    std::vector<eng::vec4> enabledColors;   // colour of image i in the enabled look
    std::vector<eng::vec4> disabledColors;  // colour of image i in the other two looks
    eng::Ref<eng::Object> AdvIcon;          // badge of the advertisement offer
    eng::Ref<eng::Object> lock;             // lock icon and reason, shown while locked
    eng::Ref<eng::Text> lockReason;
    std::vector<eng::Ref<eng::Object>> priceObjects;  // hidden while the lock shows

    void Start() override;
    // Each does nothing until Start has found the button.
    void DoEnable();
    void DoDisable();
    void ButtonDoDisable();
    // The lock with that reason, or none (null).
    void ShowLock(const char* reason);

  private:
    void Apply(bool clickable, bool badge, const std::vector<eng::vec4>& colors);
    eng::Ref<eng::Button> button;
};
