#pragma once
// A booster kind's use button on the HUD: a press with one of its kind owned raises
// buttonClicked (the controller starts it); with none owned it offers a rewarded advertisement
// (its RVIcon shows), whose success adds one booster that is not started: the player presses
// again to use it.
#include "core/PlatformAsks.h"
#include "data/GameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Object;
}  // namespace eng

class UseBoosterButton : public eng::Component {
  public:
    // Raised by a paid or watched press; the boosters controller answers.
    static inline eng::Event<BoosterType> buttonClicked;
    // With none of its kind owned a press asks for a rewarded advertisement; its result is
    // reported ("<kind's report name>", "1"/"0", "0").
    // Raised by a press without boosters; the platform cues show the advertisement.
    static inline RewardedVideoEvent rewardedVideoAsked;
    // Raised with the advertisement's result; the platform cues send it.
    static inline ReportEvent reported;

    BoosterType boosterType = BoosterType::Speed;
    eng::Ref<eng::Object> UseText;
    eng::Ref<eng::Object> RVIcon;

    void Awake() override;
    void OnClick();

  private:
    eng::Ref<eng::Button> button_;
};
