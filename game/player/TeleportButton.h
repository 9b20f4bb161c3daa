#pragma once
// The way home. A teleport artifact stands on an island; picking it (its panel's pick button)
// removes it for good and shows the teleport button, whose rune shakes until the first press.
// Pressing the button raises TeleportButton::buttonClicked (the game manager fades the screen and
// puts the keeper at the base's teleport point), asks for an interstitial and reports "gohome".
//
// What a designer can rely on:
// - Ownership is the record's hasTeleportArtifact: after a restart the artifact is gone and the
//   button shows at once, and the rune stays still (it shakes only after a pick in this run).
// - A press during a shake lets that shake finish; no further one starts.
#include "buildings/Building.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/PlatformAsks.h"

namespace eng {
class Button;
class Object;
}  // namespace eng

class PickArtifactButton : public eng::Component {
  public:
    static inline eng::Event<> clicked;
    void Awake() override;
    void OnClick();

  private:
    eng::Ref<eng::Button> button_;
};

class TeleportArtifact : public Building {
  public:
    void Start() override;
    void OnDisable() override;

  private:
    eng::SubscriptionId picked_ = 0;
};

class TeleportBox : public eng::Component {
  public:
    eng::Ref<eng::Object> content;
    void ActivateTeleportButton();
    void Start() override;
};

class TeleportButton : public eng::Component {
  public:
    static inline eng::Event<> buttonClicked;
    // A press asks for an interstitial and reports "gohome" with the island number.
    static inline AdEvent adAsked;
    static inline ReportEvent reported;

    void Awake() override;
    void OnClick();

  private:
    eng::Ref<eng::Button> button_;
};

class TeleportRuneShaker : public eng::Component {
  public:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kCycleSeconds = 1.5f;  // wait after a shake before the next
    static constexpr float kShakeDegrees = 45.0f;

    eng::Ref<eng::Object> shakeObject;
    bool isShaking() const { return isShaking_; }

    void Awake() override;
    void OnDisable() override { cycling_ = false; }  // routines end with the object
    void StartShaking();

  private:
    void ShakeOnce();
    eng::Routine Cycles();
    bool isShaking_ = false;
    bool cycling_ = false;  // one chain of cycles at a time, however often the artifact is granted
};
