#pragma once
// The boosters' part of the interface: the use buttons, the box with counts and countdowns, the
// countdown itself and a pulsing ring decoration.
//
// What a designer can rely on:
// - A use button with none of its kind owned offers a rewarded advertisement (its RVIcon shows);
//   a success adds one booster, which is not started: the player presses again to use it.
// - A kind's section of the box stays hidden until the player first receives a booster of that
//   kind ("HavePickSpeed" / "HavePickdamage" preference set to 1) and stays visible afterwards.
// - A countdown shows while its kind runs and hides itself when the time is over.
#include <string>

#include "data/GameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/PlatformAsks.h"

namespace eng {
class Button;
class Object;
class Text;
class Image;
}  // namespace eng

// Analytics name of a booster kind ("superspeed", "superpower").
const char* BoosterReportName(BoosterType type);
// The preference remembering that the player has received a booster of the kind.
const char* BoosterPickedKey(BoosterType type);

class UseBoosterButton : public eng::Component {
  public:
    static inline eng::Event<BoosterType> buttonClicked;
    // With none of its kind owned a press asks for a rewarded advertisement; its result is
    // reported ("<kind's report name>", "1"/"0", "0").
    static inline RewardedVideoEvent rewardedVideoAsked;
    static inline ReportEvent reported;

    BoosterType boosterType = BoosterType::Speed;
    eng::Ref<eng::Object> UseText;
    eng::Ref<eng::Object> RVIcon;

    void Awake() override;
    void OnClick();

  private:
    eng::Ref<eng::Button> button_;
};

class BoosterTimer : public eng::Component {
  public:
    BoosterType boosterType = BoosterType::Speed;
    eng::Ref<eng::Text> timeText;
    void Update() override;
};

class BoostersBox : public eng::Component {
  public:
    eng::Ref<eng::Object> contentSpeedBooster, contentAttackBooster;
    eng::Ref<eng::Text> speedBoostersCountText, attackBoostersCountText;
    eng::Ref<BoosterTimer> speedTimer, attackTimer;
    eng::Ref<UseBoosterButton> speedButton, attackButton;

    void Start() override;
    void CheckBoostersCount();

  private:
    void ShowTimer(BoosterType type);
    void MarkPicked(BoosterType type);
};

class BoostEffect : public eng::Component {
  public:
    std::string boostTemplate;  // the ring's template (an object with an Image)
    bool isBoosting = false;

    static constexpr float kInterval = 0.8f;
    static constexpr float kRingSeconds = 2.0f;
    static constexpr float kRingScale = 1.8f;

    void StartBoosting();
    void StopBoosting() { isBoosting = false; }

  private:
    eng::Routine Pulse();
};
