#pragma once
// The way home. Pressing the button raises buttonClicked (the game manager fades the screen and
// puts the keeper at the base's teleport point), asks for an interstitial and reports "gohome".
#include "core/PlatformAsks.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
}

class TeleportButton : public eng::Component {
  public:
    // Raised by a press; the game manager answers (the way home), the rune shaker too.
    static inline eng::Event<> buttonClicked;
    // A press asks for an interstitial and reports "gohome" with the island number.
    // Raised by a press; the platform cues answer (the interstitial).
    static inline AdEvent adAsked;
    // Raised by a press ("gohome"); the platform cues send it.
    static inline ReportEvent reported;

    void Awake() override;
    void OnClick();

  private:
    eng::Ref<eng::Button> button_;
};
