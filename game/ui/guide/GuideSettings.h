#pragma once
// The hints' page of the settings: a box over the settings panel, opened by the panel's "?"
// button, with the guide's switch ("Show hints") and "Show all hints again".
//
// What a designer can rely on:
// - The box is built active so that its creation writes the switch (a new player's is on), and
//   hides itself at once; any of its buttons may be left out.
// - "Show all hints again" makes every step of the guide new (GuideSteps.h ForgetAll, which also
//   switches the guide on), says so in `message`, and raises hintsAgain.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

class GuideSettings : public eng::Component {
  public:
    // Raised by "Show all hints again" once the steps are forgotten; the guide answers by
    // starting over.
    static inline eng::Event<> hintsAgain;

    eng::Ref<eng::Button> openButton;  // on the settings panel
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Button> guideSwitch;
    eng::Ref<eng::Object> guideOngo, guideOffgo;
    eng::Ref<eng::Button> again;
    eng::Ref<eng::Text> message;

    void Awake() override;

    void Open();
    void Close();
    void SwitchTapped();
    void AgainTapped();
    bool guideOn() const { return on_; }
    void setGuideOn(bool on);

  private:
    bool on_ = true;
};
